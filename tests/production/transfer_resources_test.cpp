// The transfer along tracks: what each kind of far end gives and loses, the wait between taking
// and giving, and several tracks into one receiver.
#include "production/transfer_resources.hpp"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "production/fixture/track_rig.hpp"

namespace hexisle {
namespace {

using production_test::kFishCoins;
using track_test::TrackPlan;
using track_test::TrackRig;

// The ends produce fish or planks, never this type, so a count of it at the receiver shows that
// units arrive as the track's type, not the end's.
constexpr ResourceType kDelivered = ResourceType::Fish_Meat;

// Holds the receiver on hex 1 and one open road, so a track can run as soon as it is added. Each
// test chooses its own far ends and links them.
struct Transfer : ::testing::Test {
    TrackRig rig;
    Ref<Build> receiver;

    Transfer() {
        rig.AddRoad("Road", HexState::Open, {0.f, 0.f, 10.f});
        receiver = rig.AddReceiver({.name = "Cannery", .hexId = 1, .position = {-6.f, 0.f, 0.f}});
    }
    // The hex id sets the name, the stock's key and the place, 6 units along x per id. It must
    // differ for each end and must not be 1, the receiver's.
    Build& AddEnd(BuildType kind, ResourceType produces, std::int32_t hexId) {
        return rig.AddSupplier({.name = "End" + std::to_string(hexId),
                                .buildType = kind,
                                .hexId = hexId,
                                .produces = produces,
                                .position = {6.f * static_cast<float>(hexId), 0.f, 0.f}});
    }
    // The index only makes the track's name distinct. The order of the calls matters, though,
    // because a round goes through the tracks in the order they were linked.
    void Link(Build& end, int index = 0) {
        rig.AddTrack(
            {.name = "Track" + std::to_string(index), .roads = {"Road"}, .resType = kDelivered},
            *receiver, end);
    }
    [[nodiscard]] int Received() const {
        return TrackRig::stock(*receiver).GetResCount(kDelivered);
    }
    // The car comes on the first frame; the taking follows a few frames later.
    void UntilTaken() { rig.scene.Frames(8); }
};

// What an end holds before the round, and what both sides hold after it. The two results are
// separate because a generator can lose a different number of units than were taken from it.
struct EndCase {
    const char* name;
    BuildType kind;
    ResourceType type;
    int stock;
    // When set, one unit of the stock comes with a piece on display; without a piece a generator
    // gives nothing.
    bool showsPiece;
    int stockAfter;
    int received;
};

struct TransferFromOneEnd : Transfer, ::testing::WithParamInterface<EndCase> {};

TEST_P(TransferFromOneEnd, TakesThenGivesAfterTheDividerWait) {
    const EndCase& c = GetParam();
    Build& end = AddEnd(c.kind, c.type, 2);
    if (c.showsPiece)
        rig.scene.StockPiece(TrackRig::stock(end), c.type);
    // The piece on display has already added one unit, so 30 is reached as 1 + 29.
    TrackRig::Fill(end, c.type, c.stock - (c.showsPiece ? 1 : 0));
    ASSERT_EQ(TrackRig::stock(end).GetResCount(c.type), c.stock);
    Link(end);

    // Eight frames are enough for the taking but too few for the giving, so the two steps can be
    // checked apart.
    UntilTaken();
    EXPECT_EQ(TrackRig::stock(end).GetResCount(c.type), c.stockAfter);
    EXPECT_EQ(Received(), 0) << "given only timeDivider seconds later";
    rig.scene.Seconds(1.f);
    EXPECT_EQ(Received(), c.received);
    // The key is that of hex 1, the receiver. The default of 0 covers the cases where nothing
    // arrives and nothing was ever stored.
    EXPECT_EQ(rig.scene.store().GetInt(BuildInventory::StockKey(1, kDelivered), 0), c.received)
        << "each addition is stored";
}

INSTANTIATE_TEST_SUITE_P(
    Transfer, TransferFromOneEnd,
    ::testing::Values(
        // 20 of 30 taken, worth 3 each: 60 units given, and the generator loses 60, down to 0.
        EndCase{"GeneratorShowingAPiece", BuildType::Generator, ResourceType::Fish, 30, true, 0,
                20 * kFishCoins},
        // Counts without pieces on display (as after a restart) wait for a new piece.
        EndCase{"GeneratorShowingNothing", BuildType::Generator, ResourceType::Fish, 30, false, 30,
                0},
        EndCase{"Converter", BuildType::Converter, ResourceType::Plank, 30, false, 10, 20},
        EndCase{"EmptyConverter", BuildType::Converter, ResourceType::Plank, 0, false, 0, 0}),
    [](const ::testing::TestParamInfo<EndCase>& test) { return std::string(test.param.name); });

TEST_F(Transfer, EachConverterTrackLosesItsOwnUnitsAndTheReceiverGetsTheirSum) {
    Build& small = AddEnd(BuildType::Converter, ResourceType::Plank, 2);
    Build& large = AddEnd(BuildType::Converter, ResourceType::Plank, 3);
    // One round takes at most 20 units from an end: this one has only 5 and is emptied, while the
    // other keeps 10 of its 30.
    TrackRig::Fill(small, ResourceType::Plank, 5);
    TrackRig::Fill(large, ResourceType::Plank, 30);
    Link(small, 0);
    Link(large, 1);

    UntilTaken();
    ASSERT_EQ(receiver->GetAbility<TransferResources>()->tracks().size(), 2u);
    EXPECT_EQ(TrackRig::stock(small).GetResCount(ResourceType::Plank), 0);
    EXPECT_EQ(TrackRig::stock(large).GetResCount(ResourceType::Plank), 10)
        << "20 taken, not the running total of 25";
    rig.scene.Seconds(1.f);
    EXPECT_EQ(Received(), 25);
}

TEST_F(Transfer, AnEndThatCannotGiveEndsTheRoundForTheTracksAfterIt) {
    Build& empty = AddEnd(BuildType::Converter, ResourceType::Plank, 2);
    Build& full = AddEnd(BuildType::Converter, ResourceType::Plank, 3);
    TrackRig::Fill(full, ResourceType::Plank, 7);
    // The empty end has to be linked first. The round stops there, so the 7 units of the second
    // end are never reached.
    Link(empty, 0);
    Link(full, 1);
    UntilTaken();
    rig.scene.Seconds(1.f);
    EXPECT_EQ(TrackRig::stock(full).GetResCount(ResourceType::Plank), 7);
    EXPECT_EQ(Received(), 0);
}

// The scene of a converter feeding a cannery, the same in both runs.
struct CanneryLine {
    // Builds the scene on a store at the given path, so a second instance with the same path
    // starts from the counts the first one left.
    explicit CanneryLine(const std::filesystem::path& path) : rig(path) {
        rig.AddRoad("Road", HexState::Open, {0.f, 0.f, 10.f});
        cannery = rig.AddReceiver({.name = "Cannery", .hexId = 1, .position = {-6.f, 0.f, 0.f}});
        works = rig.AddSupplier({.name = "Works",
                                 .buildType = BuildType::Converter,
                                 .hexId = 2,
                                 .produces = ResourceType::Plank,
                                 .position = {6.f, 0.f, 0.f}});
    }
    // Kept apart from the constructor, so a test can fill or check the stocks before any transfer
    // begins.
    void Run() { rig.AddTrack({.roads = {"Road"}, .resType = kDelivered}, *cannery, *works); }
    [[nodiscard]] int planks() const {
        return TrackRig::stock(*works).GetResCount(ResourceType::Plank);
    }
    [[nodiscard]] int received() const { return TrackRig::stock(*cannery).GetResCount(kDelivered); }

    // Declared before the two references, so it is destroyed after them and they never outlive the
    // world they point into.
    TrackRig rig;
    Ref<Build> cannery;
    Ref<Build> works;
};

TEST(TransferRestart, StocksComeBackAsStoredAndOnlyTheTransferInProgressIsLost) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("hexisle-transfer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ".db");
    // A file left by an earlier run that was cut short would give the stocks wrong starting
    // counts.
    std::filesystem::remove(path);
    {
        // The inner scope destroys the first scene while 20 units are between taking and giving,
        // and before the second one opens the same file.
        CanneryLine line(path);
        TrackRig::Fill(*line.works, ResourceType::Plank, 30);
        TrackRig::Fill(*line.cannery, kDelivered, 4);
        line.Run();
        line.rig.scene.Frames(8);
        ASSERT_EQ(line.planks(), 10) << "20 taken and on their way";
        ASSERT_EQ(line.received(), 4);
    }
    CanneryLine again(path);
    again.rig.scene.Frames(1);
    // 10 and not 30: the loss was stored at the taking, so the units on their way do not return to
    // the converter.
    EXPECT_EQ(again.planks(), 10);
    EXPECT_EQ(again.received(), 4);
    again.Run();
    again.rig.scene.Frames(8);
    again.rig.scene.Seconds(1.f);
    EXPECT_EQ(again.planks(), 0);
    // The remaining 10 join the stored 4. Had the 20 units in transit survived the restart, this
    // would be 34.
    EXPECT_EQ(again.received(), 14) << "the stored units go on as before";
    std::filesystem::remove(path);
}

}  // namespace
}  // namespace hexisle
