// UIManager: the tab lookup and the hidden start of the resource tabs.
#include "interface/ui_manager.hpp"

#include <string>

#include "interface/tab_res.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {

TabRes* UIManager::GetTabRes(ResourceType type) const {
    for (const Ref<TabRes>& entry : Tabs_Res)
        if (TabRes* tab = entry.get(); tab && tab->Type == type)
            return tab;
    return nullptr;
}

IResourceTab* UIManager::ResourceTab(ResourceType type) const {
    return GetTabRes(type);
}

void UIManager::Awake() {
    // Deliberately not the base handler: the display needs no injection or phases.
    for (const Ref<TabRes>& entry : Tabs_Res) {
        TabRes* tab = entry.get();
        if (!tab || tab->Type == ResourceType::Coin)
            continue;
        if (Text* count = tab->Text.get())
            count->SetText(std::string(kZeroCount));
        tab->Exit();
    }
}

}  // namespace hexisle
