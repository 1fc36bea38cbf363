// Tying a reward button to the rewarded advertisement.
#include "interface/ads/rewarded_ad_tie.hpp"

#include "interface/ads/ad_button.hpp"
#include "interface/ads/video_ad.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/ref.hpp"
#include "platform/ui/button.hpp"

namespace hexisle {

// Marks a button and links its clicks to rewarded advertisements, reusing an existing mark. Each
// call adds another listener.
AdButton& TieToRewardedAd(Button& button) {
    AdButton* mark = button.GetComponent<AdButton>();
    if (!mark)
        mark = &button.gameObject().AddComponent<AdButton>();
    // VideoAd is looked up at click time, so it may be registered after the tying.
    button.AddListener([ad = Ref<AdButton>(mark)] {
        if (VideoAd* ads = VideoAd::Instance())
            ads->ShowAdRew(ad.get());
    });
    return *mark;
}

}  // namespace hexisle
