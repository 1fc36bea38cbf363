// ResourcesManager: reads and writes of the balance, its display and the template lookup.
#include "production/resources_manager.hpp"

#include <string>

#include "frame/scene_service.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/text.hpp"
#include "production/i_resource_display.hpp"
#include "production/i_resource_tab.hpp"
#include "production/resource.hpp"

namespace hexisle {

// Keeps the coin balance in the settings store and mirrors it on screen. SetSoftResource changes
// the label, the store and the listeners in turn, while UpdateUISoft reads the stored balance back
// and brings both label and tab into line with it. GetResource stands apart and only searches the
// template table.
std::int32_t ResourcesManager::SoftResource() const {
    return world().System<SettingsSystem>().store().GetInt(kSoftKey, _startSoft);
}

void ResourcesManager::SetSoftResource(std::int32_t value) {
    WriteLabel(value);
    world().System<SettingsSystem>().store().SetInt(kSoftKey, value);
    if (ChangeSoft.HasListeners())
        ChangeSoft.Raise();
}

void ResourcesManager::UpdateUISoft() {
    const std::int32_t balance = SoftResource();
    WriteLabel(balance);
    const IResourceDisplay* ui = SceneService<IResourceDisplay>::Find();
    IResourceTab* tab = ui ? ui->ResourceTab(ResourceType::Coin) : nullptr;
    if (!tab)
        return;
    if (balance <= 0)
        tab->Exit();
    else
        tab->Active();
}

const Resource* ResourcesManager::GetResource(ResourceType type) const {
    for (const Prefab& resourceTemplate : Allreses) {
        if (resourceTemplate.IsEmpty())
            continue;
        // The component is read from the template's sample, so no piece is spawned for the lookup;
        // a template without a Resource is passed over.
        const auto* resource = world().PrefabSample(resourceTemplate).GetComponent<Resource>();
        if (resource && resource->resourceType == type)
            return resource;
    }
    return nullptr;
}

void ResourcesManager::Start() {
    UpdateUISoft();
}

void ResourcesManager::WriteLabel(std::int32_t value) const {
    // With no display or no label in the scene nothing is written, and the balance is still
    // stored.
    const IResourceDisplay* ui = SceneService<IResourceDisplay>::Find();
    if (Text* label = ui ? ui->CoinLabel() : nullptr)
        label->SetText(std::to_string(value));
}

}  // namespace hexisle
