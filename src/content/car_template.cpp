// The car template: the Car with its body and its cargo display, child i showing kind i.
#include "content/car_template.hpp"

#include <string>
#include <vector>

#include "content/island_names.hpp"
#include "content/model_kit.hpp"
#include "content/piece_models.hpp"
#include "content/prop_models.hpp"
#include "content/scene_palette.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "production/car.hpp"

namespace hexisle {
namespace {

// Scale of a whole piece model when it lies on the load.
constexpr float kPieceInLoad = 0.17f;

// A heap in the tub in the goods' colour, two of their pieces lying on it.
std::shared_ptr<const Model> LoadModel(ResourceType type) {
    const Color color = ScenePalette::PieceColor(type);
    const std::shared_ptr<const Model> piece = PieceModel(type, color);
    ModelKit kit("Load");
    // Centred on the origin, so the cargo's position is the middle of the load; the pieces
    // therefore start from half its height.
    kit.Box(kCarLoadSize, {}, color);
    for (const float z : {-0.085f, 0.085f})
        kit.Include(*piece, {0.f, 0.5f * kCarLoadSize.y + 0.03f, z}, kPieceInLoad);
    return kit.Build();
}

}  // namespace

Prefab MakeCarTemplate(std::shared_ptr<const ResourcesContainer> resources, float cellSize) {
    std::vector<std::shared_ptr<const Model>> loads;
    loads.reserve(kResourceTypeCount);
    // Built once, before the prefab, and shared by all its cars. The cast relies on the kinds
    // being numbered from 0 without gaps.
    for (int number = 0; number < kResourceTypeCount; ++number)
        loads.push_back(LoadModel(static_cast<ResourceType>(number)));
    return Prefab(
        std::string(kCarName), [resources = std::move(resources), cellSize, model = CarModel(),
                                loads = std::move(loads)](GameObject& root) {
            World& world = root.world();
            auto& car = root.AddComponent<Car>();
            car._resources = resources;
            // Grows with the cell size: cells of 2 give 0.8 * 2 = 1.6.
            car.speed = kCarSecondsPerHex * cellSize;
            GameObject& body = world.CreateObject("Body", &root.transform());
            // The model is in cell units, so the body is scaled, not the root.
            body.transform().SetLocalScale(glm::vec3(cellSize));
            body.AddComponent<MeshRenderer>(Mesh::FromModel(model));
            GameObject& cargo = world.CreateObject(std::string(kCargoName), &root.transform());
            // Only the position is scaled here. Each load below scales itself, so scaling the
            // cargo as well would apply the cell size twice.
            cargo.transform().SetLocalPosition(cellSize * kCarLoadAt);
            // In enum order: the car reveals child i for kind i.
            for (int number = 0; number < kResourceTypeCount; ++number) {
                GameObject& shown = world.CreateObject(
                    std::string(NameOf(static_cast<ResourceType>(number))), &cargo.transform());
                shown.transform().SetLocalScale(glm::vec3(cellSize));
                shown.AddComponent<MeshRenderer>(
                    Mesh::FromModel(loads[static_cast<std::size_t>(number)]));
                // Each load is hidden, and so is the cargo that holds them; one shows only when
                // both it and the cargo are active.
                shown.SetActive(false);
            }
            cargo.SetActive(false);
            // Other children added to the cargo ahead of the loads would shift the numbering.
            car.resourcesContainer = cargo.transform();
        });
}

}  // namespace hexisle
