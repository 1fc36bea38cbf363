// A run killed while a car's transfer is under way, started again from the same store: both
// ends of the track hold what was stored, and only the units in flight are gone.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "content/island_names.hpp"
#include "content/scene_rig.hpp"
#include "content/track_data.hpp"
#include "platform/json/json.hpp"
#include "production/build_inventory.hpp"
#include "production/car.hpp"
#include "production/transfer_resources.hpp"
#include "world/build.hpp"

namespace hexisle::content_test {
namespace {

constexpr std::string_view kTrackName = "WheatToBakery";  // a wheat field feeds the bakery
// Offers stop the clock from 30 s on; the first transfer comes within frames of the car.
constexpr float kLatestKillSeconds = 25.f;
// The transfer gives one second after it takes: a kill this many frames after taking lands
// in between.
constexpr int kLatestFramesInFlight = 30;

[[nodiscard]] HexData& DataAt(IslandData& island, HexCoordinates at) {
    return *std::ranges::find_if(
        island.hexes, [&](const HexData& hex) { return hex.q == at.q && hex.r == at.r; });
}

// The shipped island with the one track's field and bakery standing and its road bought, so
// its car runs from the first frames; the other tracks' roads stay closed.
struct OneTrackIsland {
    OneTrackIsland() : island(LoadIslandFile(DefaultIslandPath())) {
        const auto tracks = ReadTracks(island);
        track =
            *std::ranges::find_if(tracks, [](const TrackData& t) { return t.name == kTrackName; });
        DataAt(island, track.start).hexState = HexState::Construct;
        DataAt(island, track.finish).hexState = HexState::Construct;
        for (const HexCoordinates road : track.roads)
            DataAt(island, road).hexState = HexState::Open;
    }
    IslandData island;
    TrackData track;
};

struct TrackEnds {
    TrackEnds(SceneRig& rig, const OneTrackIsland& built) {
        const auto hexAt = [&](HexCoordinates at) -> Hex& {
            const HexData& data = DataAt(const_cast<IslandData&>(built.island), at);
            return rig.hex(data.region + "/" + data.name);
        };
        receiverHex = &hexAt(built.track.start);
        supplierHex = &hexAt(built.track.finish);
    }
    [[nodiscard]] BuildInventory& stock(const Hex& hex) const {
        return *hex.build->GetAbility<BuildInventory>();
    }
    [[nodiscard]] TransferResources& transfer() const {
        return *receiverHex->build->GetAbility<TransferResources>();
    }
    Hex* receiverHex;
    Hex* supplierHex;
};

// Every stock on the island, by hex id, as the state document writes it.
[[nodiscard]] Json Stocks(const HexManager& registry) {
    Json stocks = Json::object();
    for (const Ref<Hex>& entry : registry.hexes) {
        const Hex* hex = entry.get();
        Build* building = hex ? hex->build.get() : nullptr;
        const BuildInventory* stock = building ? building->GetAbility<BuildInventory>() : nullptr;
        if (!stock)
            continue;
        Json counts = Json::object();
        for (int type = 0; type < kResourceTypeCount; ++type)
            if (const auto count = stock->Count_Resources()[static_cast<std::size_t>(type)])
                counts[std::string(NameOf(static_cast<ResourceType>(type)))] = count;
        stocks[std::to_string(hex->hexId)] = std::move(counts);
    }
    return stocks;
}

[[nodiscard]] bool CarriesGoods(const World& world) {
    for (const Car* car : world.FindObjectsOfType<Car>())
        if (car->resourcesContainer && car->resourcesContainer->gameObject().activeSelf())
            return true;
    return false;
}

// The child plays until a transfer has taken its units and not yet given them while the car
// shows its cargo, writes that frame's stocks and what is in flight, and vanishes.
[[noreturn]] void PlayAndVanish(const std::filesystem::path& store,
                                const std::filesystem::path& report) {
    const OneTrackIsland built;
    SceneRig rig(built.island, store);
    rig.StartUp();
    const TrackEnds ends(rig, built);
    const ResourceType wheat = ResourceType::Wheat;
    float lastTimer = ends.transfer().timer();
    int framesWaiting = 0;  // frames the countdown has stood still: taken, not yet given
    std::int32_t receivedAtTaking = 0;
    std::int32_t suppliedBefore = ends.stock(*ends.supplierHex).GetResCount(wheat);
    std::int32_t taken = 0;
    for (int frame = 0; frame < static_cast<int>(kLatestKillSeconds / kFrameSeconds); ++frame) {
        rig.Frames(1);
        const TransferResources& transfer = ends.transfer();
        const bool waiting = transfer.timer() == lastTimer && transfer.countResources() > 0.f;
        lastTimer = transfer.timer();
        framesWaiting = waiting ? framesWaiting + 1 : 0;
        const std::int32_t supplied = ends.stock(*ends.supplierHex).GetResCount(wheat);
        if (framesWaiting == 1) {
            receivedAtTaking = ends.stock(*ends.receiverHex).GetResCount(transfer.resType);
            taken = suppliedBefore - supplied;
        }
        suppliedBefore = supplied;
        if (framesWaiting == 0 || framesWaiting > kLatestFramesInFlight || !CarriesGoods(rig.world))
            continue;
        const Json last = {
            {"stocks", Stocks(rig.registry())},
            {"inFlight", transfer.countResources()},
            {"inFlightType", NameOf(transfer.resType)},
            {"notGivenYet",
             ends.stock(*ends.receiverHex).GetResCount(transfer.resType) == receivedAtTaking},
            {"takenFromSupplier", taken}};
        std::ofstream(report) << last;
        std::fflush(nullptr);
        _exit(0);
    }
    _exit(1);
}

TEST(TrackRestart, AKillDuringATransferLosesOnlyTheUnitsInFlight) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("hexisle_track_restart_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path store = dir / "settings.db";
    const std::filesystem::path report = dir / "last_frame.json";

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        PlayAndVanish(store, report);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0)
        << "no transfer under way within " << kLatestKillSeconds << " s of game time";
    const Json last = Json::parse(std::ifstream(report));
    ASSERT_TRUE(last["notGivenYet"].get<bool>()) << last.dump();
    EXPECT_GT(last["inFlight"].get<float>(), 0.f);
    // Wheat is worth one coin, so the field lost exactly what the bakery is to receive.
    EXPECT_EQ(last["inFlight"].get<float>(), last["takenFromSupplier"].get<float>());

    const OneTrackIsland built;
    SceneRig rig(built.island, store);
    rig.StartUp();
    rig.Frames(2);
    const TrackEnds ends(rig, built);
    ASSERT_EQ(ends.transfer().countResources(), 0.f) << "read before the first transfer";
    const Json restarted = Stocks(rig.registry());

    // The units the transfer had taken were neither at the field nor at the bakery when the
    // run was killed: they are the one loss a restart allows. Everything else is as stored.
    EXPECT_EQ(restarted, last["stocks"]);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace hexisle::content_test
