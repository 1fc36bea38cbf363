// UIManager: the display's tabs and the coin label, reached by the owners of the numbers.
#pragma once

#include <string_view>
#include <vector>

#include "frame/singleton.hpp"
#include "platform/scene/ref.hpp"
#include "production/i_resource_display.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class TabRes;
class Text;

// Contract: at creation every tab but the coin tab is zeroed and sent out; the coin tab waits
// for the balance (ResourcesManager, before the first frame). That creation handler replaces
// the manager's initialization, which therefore does not run at creation; other code reaches
// the manager through Instance.
class UIManager : public Singleton<UIManager>, public IResourceDisplay {
  public:
    static constexpr std::string_view kClassName = "UIManager";
    static constexpr std::string_view kZeroCount = "0";

    // Designer-set.
    std::vector<Ref<TabRes>> Tabs_Res;  // one per resource type shown, the coin tab included
    Ref<Text> Text_SoftResource;        // the coin balance

    // The first tab of `type`, in list order; none when there is none.
    [[nodiscard]] TabRes* GetTabRes(ResourceType type) const;
    [[nodiscard]] IResourceTab* ResourceTab(ResourceType type) const override;
    [[nodiscard]] Text* CoinLabel() const override { return Text_SoftResource.get(); }

    void Awake() override;
};

}  // namespace hexisle
