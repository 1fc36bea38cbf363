// Generators: the production period and its divider, long frames, a single routine, the worker
// figure, and the floating "+N" text of each tick.
#include "production/auto_mining.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixture/production_fixture.hpp"
#include "interface/text_res_fx.hpp"
#include "platform/lifetime/template_instance_pool.hpp"

namespace hexisle {
namespace {

using production_test::BuildingPlan;
using production_test::kFrame;
using production_test::kWheatCoins;
using production_test::ProductionFixture;

// Runs generators on a stepped clock and watches the unit count of their stock to learn when a
// piece was produced. The timing tests compare gaps between ticks, while the others compare counts
// before and after a stretch of time. A hex in the Open state produces by itself, and one in
// Construct waits until PlayBuild is called. The last test follows a single tick through the
// stock, its label, the store and the floating text.
struct Generator : ::testing::Test {
    ProductionFixture scene;
    Generator() { scene.Frames(1); }

    AutoMining& AddGenerator(BuildingPlan plan = {}) {
        Build& build = scene.AddBuilding(plan);
        return *build.GetAbility<AutoMining>();
    }
    // Reads the counted units, not the displayed pieces, since a stock can hold more units than it
    // shows.
    [[nodiscard]] static int Produced(const AutoMining& mining) {
        return mining._buildInventory->GetResCount(mining.resourceType());
    }
    // The times, from now, at which each of the next `ticks` pieces appeared.
    std::vector<float> TickTimes(const AutoMining& mining, int ticks, float limit = 30.f) {
        std::vector<float> times;
        int seen = Produced(mining);
        // Steps one frame at a time, so a tick is timed to the frame in which it is seen. When the
        // limit runs out the list comes back shorter than asked, so callers check its size before
        // indexing.
        for (int frame = 1; static_cast<int>(times.size()) < ticks; ++frame) {
            scene.Frames(1);
            // A change of any size is noted as one tick, so two pieces in the same frame would
            // give a single entry.
            if (Produced(mining) != seen) {
                seen = Produced(mining);
                times.push_back(static_cast<float>(frame) * kFrame);
            }
            if (static_cast<float>(frame) * kFrame > limit)
                break;
        }
        return times;
    }
};

TEST_F(Generator, AnOpenHexProducesOnePieceEveryPeriodAndTheDividerActsFromTheNextTick) {
    AutoMining& mining = AddGenerator({.state = HexState::Open});
    scene.Frames(1);
    ASSERT_TRUE(mining.IsMining());
    EXPECT_TRUE(mining._worker->activeSelf()) << "the worker figure shows while producing";
    const std::vector<float> first = TickTimes(mining, 2);
    ASSERT_EQ(first.size(), 2u);
    // The gap is compared rather than the first time, which depends on how far the period had run
    // when counting began. Both ends are rounded to a frame, hence the tolerance of two frames.
    EXPECT_NEAR(first[1] - first[0], 4.f, 2 * kFrame);

    mining.timeDivider = 3.f;  // the boost begins in the middle of a period
    const std::vector<float> boosted = TickTimes(mining, 2);
    ASSERT_EQ(boosted.size(), 2u);
    EXPECT_GT(boosted[0], 1.f) << "the running period keeps its length";
    // A period of 4 s with a divider of 3 gives about 1.33 s between pieces.
    EXPECT_NEAR(boosted[1] - boosted[0], 4.f / 3.f, 2 * kFrame);

    mining.timeDivider = 1.f;
    // The wait begun under the old divider still ends after 1.33 s, and the one after it takes the
    // full 4 s.
    const std::vector<float> after = TickTimes(mining, 2);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_NEAR(after[0], 4.f / 3.f, 2 * kFrame) << "the shortened period runs out";
    EXPECT_NEAR(after[1] - after[0], 4.f, 2 * kFrame);
}

TEST_F(Generator, AFrameLongerThanThePeriodMakesOnePiece) {
    AutoMining& mining = AddGenerator({.state = HexState::Open, .timeAutoMining = 0.05f});
    scene.Frames(2);
    const int before = Produced(mining);
    // This frame spans six periods of 0.05 s, yet the count may rise by one: missed periods are
    // not made up.
    scene.world.Step(0.3f);
    EXPECT_EQ(Produced(mining), before + 1);
}

TEST_F(Generator, StartingTwiceRunsOneRoutineAndAClosedSiteWaitsForItsBuilding) {
    AutoMining& mining = AddGenerator({.state = HexState::Construct, .timeAutoMining = 1.f});
    scene.Frames(1);
    EXPECT_FALSE(mining.IsMining()) << "a hex in Construct waits for PlayBuild";
    EXPECT_FALSE(mining._worker->activeSelf());
    // Three calls ask for production here. In five seconds one routine makes about 5 pieces, while
    // two would make 10 and three 15, far outside the tolerance of 1.
    mining.unit()->PlayBuild();
    mining.StartMiningResource();
    mining.unit()->PlayBuild();
    scene.Seconds(5.f);
    EXPECT_NEAR(Produced(mining), 5, 1) << "one piece per second, not two or three";
}

TEST_F(Generator, TicksDoNothingWhileTheHexIsNoGenerator) {
    AutoMining& mining = AddGenerator({.state = HexState::Open, .timeAutoMining = 0.5f});
    // Changed after the generator was set up, so the type has to be looked up at the tick. Four
    // half-second periods pass and none may add a unit.
    mining._buildInventory->unit()->hex->buildType = BuildType::Converter;
    scene.Seconds(2.f);
    EXPECT_EQ(Produced(mining), 0);
}

TEST_F(Generator, EachTickFliesAPieceToTheStockAndRaisesAPlusTextOverTheBuilding) {
    AutoMining& mining =
        AddGenerator({.state = HexState::Open, .timeAutoMining = 1.f, .position = {3.f, 0.f, 5.f}});
    // Tilted so that a text that follows this rotation can be told from one left unrotated.
    scene.textFx->transform().SetRotation(glm::quat(glm::radians(glm::vec3(30.f, 0.f, 0.f))));
    // Just past the first one-second tick and well before the second, so exactly one piece and one
    // text exist.
    scene.Seconds(1.1f);
    ASSERT_EQ(Produced(mining), 1);
    BuildInventory& stock = *mining._buildInventory;
    EXPECT_EQ(stock.Resources().size(), 1u);
    EXPECT_EQ(stock.text_countRes->text(), "+" + std::to_string(kWheatCoins));
    // The store holds units, here 1, while the label shows what they are worth in coins.
    EXPECT_EQ(scene.store().GetInt(BuildInventory::StockKey(1, ResourceType::Wheat)), 1);

    const std::vector<TextResFx*> texts = scene.textFx->GetComponentsInChildren<TextResFx>();
    ASSERT_EQ(texts.size(), 1u);
    const Transform& text = texts.front()->transform();
    const glm::vec3 holder = mining.transform().parent()->position();
    EXPECT_NEAR(glm::distance(text.position(), holder + glm::vec3(0.f, 2.f, -2.f)), 0.f, 1e-4f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(text.rotation(), scene.textFx->transform().rotation()), 1.f, 1e-4f);
    EXPECT_EQ(text.localScale(), glm::vec3(1.f));
    EXPECT_EQ(texts.front()->Text->text(), "+" + std::to_string(kWheatCoins));

    // A second tick falls within this second, but the front of the list is still the first piece,
    // which has had time to land.
    scene.Seconds(1.f);
    const Resource& piece = *stock.Resources().front();
    EXPECT_NEAR(glm::distance(piece.transform().position(), stock.pointResTransform()->position()),
                0.f, 1e-4f)
        << "the piece hopped from the generator to the stock point";
}

}  // namespace
}  // namespace hexisle
