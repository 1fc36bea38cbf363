// A reward button tied to the rewarded advertisement on the simulated SDK: the offer pays at
// once, the advertisement shows, and its reward lands on the button's entry; opening the offer
// again keeps the tie.
#include "interface/ads/rewarded_ad_tie.hpp"

#include <gtest/gtest.h>

#include "interface/ads/ads_config.hpp"
#include "interface/ads/video_ad.hpp"
#include "interface/offers/offers_rig.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/services/simulated_ad_sdk.hpp"

namespace hexisle::offers_test {
namespace {

TEST(RewardedAdTie, TheOfferPaysAtOnceAndTheAdvertisementsRewardLandsOnTheButton) {
    OffersRig rig;
    World& world = rig.scene.world;
    SimulatedAdSettings simulated;
    simulated.showSeconds = 2.0;
    world.System<AdSystem>().Replace(std::make_unique<SimulatedAdSdk>(simulated));
    VideoAd& ads = world.CreateObject("VideoAd").AddComponent<VideoAd>();
    ads.Configure({std::string(86, 'K'), "00000000000000aa", "00000000000000bb"});
    AdButton& mark = TieToRewardedAd(*rig.collect->ButtonCollectAll);
    ads.RewardLists = {{mark, false}};

    rig.StartUp();
    rig.manager->StopAllRoutines();
    rig.Seconds(2.f);  // initialized, then loaded
    ASSERT_TRUE(world.System<AdSystem>().sdk().IsReady(AdFormat::Rewarded, ads.RewardedAdUnitId));

    GameObject& panel = rig.collect->gameObject();
    panel.SetActive(true);  // each opening replaces only the offer's own listeners
    panel.SetActive(false);
    panel.SetActive(true);
    const int before = rig.scene.balance();
    ASSERT_TRUE(rig.collect->ButtonCollectAll->Click());
    EXPECT_EQ(rig.scene.balance(), before + 80) << "nothing waits for the advertisement";
    EXPECT_TRUE(world.System<AdSystem>().sdk().placeholder().has_value());
    EXPECT_FALSE(ads.GetValue(&mark));

    rig.Seconds(2.5f);
    EXPECT_TRUE(ads.GetValue(&mark));
    EXPECT_FALSE(world.System<AdSystem>().sdk().placeholder().has_value());
}

}  // namespace
}  // namespace hexisle::offers_test
