// Laying the island's tracks: rail pieces, path points, the car holder and the gate that holds
// each track until its end buildings stand.
#include "content/island_tracks.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "content/car_template.hpp"
#include "content/hex_prefab.hpp"
#include "content/island_regions.hpp"
#include "content/prop_models.hpp"
#include "content/rail_showing.hpp"
#include "content/track_data.hpp"
#include "content/track_opening.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "production/tracks.hpp"
#include "world/hex.hpp"
#include "world/hex_grid_geometry.hpp"
#include "world/rail.hpp"

namespace hexisle {
namespace {

// Rails lie just on the ground so the tiles do not hide them.
constexpr float kRailLift = 0.03f;
// Turns each track's coordinates into scene objects. The path cells become raised points, each
// pair of neighbouring points becomes a rail piece, and the same cells are looked up as Hex
// components. AddTrack then shares the pieces and hexes between Tracks and RailShowing, keeping
// both in path order, and gives TrackOpening a reference to the Tracks, which starts disabled.
constexpr std::string_view kRailName = "Rail";
constexpr std::string_view kPointName = "Point";

// Returns a reference into island.hexes, so the island must outlive its use. Coordinates that
// match no hex throw instead of giving a default.
[[nodiscard]] const HexData& HexDataAt(const IslandData& island, HexCoordinates at) {
    for (const HexData& hex : island.hexes)
        if (hex.q == at.q && hex.r == at.r)
            return hex;
    throw std::invalid_argument("Track names no hex at " + std::to_string(at.q) + ", " +
                                std::to_string(at.r) + " in " + island.source);
}

// Rebuilds the scene path from the data: "Island/region/name", or "Island/name" for a hex outside
// every region. It must match how the hex objects were named and nested.
[[nodiscard]] Hex& HexObjectAt(World& world, const IslandData& island, HexCoordinates at) {
    const HexData& data = HexDataAt(island, at);
    std::string path(kIslandName);
    if (!data.region.empty())
        path += "/" + data.region;
    path += "/" + data.name;
    GameObject* object = world.Find(path);
    Hex* hex = object ? object->GetComponent<Hex>() : nullptr;
    // A missing object and an object without a Hex component end in the same refusal.
    if (!hex)
        throw std::invalid_argument("Track finds no hex at " + path);
    return *hex;
}

// Degrees about y that turn +z towards `direction`.
[[nodiscard]] float YawTowards(glm::vec3 direction) {
    // The angle is measured from +z, hence x before z: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
    // Height differences are ignored.
    return std::atan2(direction.x, direction.z) * 180.f / glm::pi<float>();
}

// Gives start, roads, finish in that order. Even without roads there are two points, which
// AddTrack needs for its points[1].
[[nodiscard]] std::vector<glm::vec3> PathPoints(const TrackData& track, float cellSize) {
    std::vector<HexCoordinates> cells{track.start};
    cells.insert(cells.end(), track.roads.begin(), track.roads.end());
    cells.push_back(track.finish);
    std::vector<glm::vec3> points;
    points.reserve(cells.size());
    for (const HexCoordinates cell : cells)
        points.push_back(HexCellCentre(cell.q, cell.r, cellSize) +
                         glm::vec3(0.f, kHexGroundHeight + kRailLift, 0.f));
    return points;
}

// Piece k lies along segment k and marks its far point; the first piece marks both of its
// ends, so the pieces' children in order are the path.
std::vector<Ref<GameObject>> LayRails(World& world, Transform& parent,
                                      const std::vector<glm::vec3>& points, float cellSize) {
    std::vector<Ref<GameObject>> pieces;
    // Neighbouring hexes lie one step apart, so one model serves nearly every piece.
    std::shared_ptr<const Model> model;
    float modelLength = 0.f;
    // Writing k + 1 on the left avoids the unsigned wrap of size() - 1 on an empty list. Four
    // points give pieces 0 to 2.
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const glm::vec3 from = points[k];
        const glm::vec3 to = points[k + 1];
        const float length = glm::length(to - from);
        // Lengths within a thousandth of the cell size share the model. A larger difference builds
        // a new one, which later pieces are then compared with.
        if (!model || std::abs(length - modelLength) > 1e-3f * cellSize) {
            model = RailModel(length, cellSize);
            modelLength = length;
        }
        GameObject& piece = world.CreateObject(std::string(kRailName) + std::to_string(k), &parent);
        piece.transform().SetPosition(0.5f * (from + to));
        piece.transform().SetEulerAngles({0.f, YawTowards(to - from), 0.f});
        piece.AddComponent<MeshRenderer>(Mesh::FromModel(model));
        piece.AddComponent<Rail>();
        const auto mark = [&](std::size_t index) {
            GameObject& point = world.CreateObject(std::string(kPointName) + std::to_string(index),
                                                   &piece.transform());
            point.transform().SetPosition(points[index]);
        };
        // With three points, Rail0 holds Point0 and Point1 and Rail1 holds only Point2, so no
        // point is marked twice.
        if (k == 0)
            mark(0);
        mark(k + 1);
        pieces.emplace_back(piece);
    }
    return pieces;
}

void AddTrack(World& world, Transform& parent, const IslandData& island, const TrackData& data,
              const Prefab& car) {
    GameObject& object = world.CreateObject(data.name, &parent);
    const std::vector<glm::vec3> points = PathPoints(data, island.cellSize);
    std::vector<Ref<GameObject>> pieces =
        LayRails(world, object.transform(), points, island.cellSize);
    GameObject& holder = world.CreateObject(std::string(kForCarName), &object.transform());
    // The holder stands on the first point and faces the second.
    holder.transform().SetPosition(points.front());
    holder.transform().SetEulerAngles({0.f, YawTowards(points[1] - points[0]), 0.f});

    auto& track = object.AddComponent<Tracks>();
    track.start = HexObjectAt(world, island, data.start);
    track.finish = HexObjectAt(world, island, data.finish);
    for (const HexCoordinates road : data.roads)
        track.hexForBuild.emplace_back(HexObjectAt(world, island, road));
    track.car = car;
    track.resType = data.resType;
    track.forCar = holder.transform();
    auto& showing = object.AddComponent<RailShowing>();
    showing.pieces = pieces;
    // Same order as PathPoints, so piece k joins cells k and k + 1, and there is one more cell
    // than pieces.
    showing.cells.emplace_back(track.start);
    showing.cells.insert(showing.cells.end(), track.hexForBuild.begin(), track.hexForBuild.end());
    showing.cells.emplace_back(track.finish);
    // Moved only now, after showing has taken its copy; the other way round, showing would get an
    // empty list.
    track.buildedRails = std::move(pieces);
    track.SetEnabled(false);
    object.AddComponent<TrackOpening>().track = track;
}

}  // namespace

void AddIslandTracks(World& world, const IslandData& island,
                     std::shared_ptr<const ResourcesContainer> resources) {
    const std::vector<TrackData> tracks = ReadTracks(island);
    // Without tracks, neither the car template nor the "Tracks" root is made, so code looking for
    // that root must cope with its absence.
    if (tracks.empty())
        return;
    // One template serves all the tracks; AddTrack copies it into each Tracks.
    const Prefab car = MakeCarTemplate(std::move(resources), island.cellSize);
    GameObject& root = world.CreateObject(std::string(kTracksName));
    for (const TrackData& track : tracks)
        AddTrack(world, root.transform(), island, track, car);
}

}  // namespace hexisle
