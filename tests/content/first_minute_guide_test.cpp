// The first-minute guide on a fresh small island: the hex for sale, then the producing farm,
// gone after the first collection and for good after a restart; and never for an old player.
#include "interface/guide/first_minute_guide.hpp"

#include <string>

#include <gtest/gtest.h>

#include "content/scene_rig.hpp"
#include "content/small_island.hpp"
#include "content/temp_store.hpp"
#include "platform/settings/settings_store.hpp"
#include "platform/ui/text.hpp"
#include "worker/player_config.hpp"

namespace hexisle::content_test {
namespace {

// Region name and hex name, the form that SceneRig::hex takes.
constexpr const char* kFarmPath = "Meadow/Farm";

// A snapshot of the guide at one moment. The text and the marker's state are copies, so the test
// has to look again after time has passed; the target is a pointer, compared by identity.
struct GuideView {
    GuideStep step;
    const Hex* target;
    std::string line;
    bool markerShown;
};

// The guide is dereferenced unchecked, so it must still be found in the world once its step is
// Done.
GuideView Look(const SceneRig& rig) {
    const FirstMinuteGuide& guide = *rig.world.FindObjectOfType<FirstMinuteGuide>();
    return {guide.step(), guide.target(), guide.line->text(), guide.marker->activeSelf()};
}

// Two runs share one store. The first goes through the steps on foot, and the second shows that
// Done was kept.
TEST(FirstMinuteGuide, LeadsFromTheHexForSaleToTheProducingFarmAndIsGoneForGood) {
    const TempStore store{"hexisle_guide_"};
    {
        // The inner scope destroys the first rig before the second one opens the same store, as a
        // real restart would.
        SceneRig rig(SmallIsland(), store.path);
        rig.StartUp();
        rig.Frames(1);
        Hex& farm = rig.hex(kFarmPath);
        GuideView view = Look(rig);
        EXPECT_EQ(view.step, GuideStep::Buy);
        EXPECT_EQ(view.target, &farm) << "the hex with a building, of two as near";
        EXPECT_EQ(view.line, FirstMinuteGuide::kBuyHexLine);
        ASSERT_TRUE(view.markerShown);
        // The marker stands over the target: the same x, and a greater height.
        const glm::vec3 marker =
            rig.world.FindObjectOfType<FirstMinuteGuide>()->marker->transform().position();
        EXPECT_FLOAT_EQ(marker.x, farm.transform().position().x);
        EXPECT_GT(marker.y, farm.transform().position().y);

        rig.WalkOnto(farm.transform().position());
        // Buying takes timePurchase seconds of standing on the hex; the extra half second keeps
        // the check clear of the exact boundary.
        rig.Seconds(farm.timePurchase + 0.5f);
        ASSERT_EQ(farm.hexState, HexState::Open);
        view = Look(rig);
        EXPECT_EQ(view.step, GuideStep::Collect);
        EXPECT_EQ(view.target, &farm);
        EXPECT_EQ(view.line, FirstMinuteGuide::kCollectLine);
        EXPECT_TRUE(view.markerShown);

        // The worker stood in the building when it opened: it walks off and back to collect.
        rig.WalkOnto(rig.hex("Meadow/Home").transform().position());
        // The worker is away for more than one production period, so the stock can grow with
        // nobody there to collect. The step must not move on for that.
        rig.Seconds(kFarmPeriod + 0.5f);
        ASSERT_EQ(Look(rig).step, GuideStep::Collect) << "a rising stock is no collection";

        rig.WalkOnto(farm.transform().position());
        rig.Seconds(1.f);
        view = Look(rig);
        EXPECT_EQ(view.step, GuideStep::Done);
        EXPECT_FALSE(view.markerShown);
    }
    // The second run has to report Done without any purchase or collection of its own.
    SceneRig again(SmallIsland(), store.path);
    again.StartUp();
    again.Seconds(1.f);
    EXPECT_EQ(Look(again).step, GuideStep::Done);
    EXPECT_FALSE(Look(again).markerShown);
}

TEST(FirstMinuteGuide, APlayerFromBeforeTheGuideNeverSeesIt) {
    const TempStore store{"hexisle_guide_"};
    {
        // The store is given a count of open hexes but nothing from the guide, which is how
        // progress made without the guide looks. It is saved before the rig opens the same path.
        const auto settings = SettingsStore::Open(store.path);
        settings->SetInt(PlayerConfig::kOpenHexesKey, 3);
        ASSERT_TRUE(settings->Save());
    }
    SceneRig rig(SmallIsland(), store.path);
    rig.StartUp();
    rig.Frames(1);
    EXPECT_EQ(Look(rig).step, GuideStep::Done);
    EXPECT_FALSE(Look(rig).markerShown);
}

}  // namespace
}  // namespace hexisle::content_test
