// ResourcesManager: the coin balance, kept only in the settings store, its label and tab, and
// the table of resource templates that coin values and icons are read from.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "frame/singleton.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/services/signal.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Resource;

// Contract:
// - The balance is never cached: every read and write goes to the store at once. Any value is
//   stored, negative included; callers check affordability before they pay.
// - A write updates the coin label, stores the value, then raises ChangeSoft, so listeners read
//   the new balance. It does not refresh the coin tab: callers that add coins call UpdateUISoft.
// - Before its first frame the manager shows the stored balance on the label and the tab.
class ResourcesManager : public Singleton<ResourcesManager> {
  public:
    static constexpr std::string_view kClassName = "ResourcesManager";
    static constexpr std::string_view kSoftKey = "TestRes";
    static constexpr std::int32_t kDefaultStartSoft = 20;

    Signal<> ChangeSoft;
    // Designer-set.
    std::int32_t _startSoft = kDefaultStartSoft;  // the balance of a fresh game
    std::vector<Prefab> Allreses;                 // one Resource template per type

    [[nodiscard]] std::int32_t SoftResource() const;
    void SetSoftResource(std::int32_t value);
    // Label and coin tab: the tab leaves at a balance of 0 or less, else shows.
    void UpdateUISoft();
    // The first template of `type` in Allreses, read from its sample; none when there is none.
    [[nodiscard]] const Resource* GetResource(ResourceType type) const;

    void Start() override;

  private:
    void WriteLabel(std::int32_t value) const;
};

}  // namespace hexisle
