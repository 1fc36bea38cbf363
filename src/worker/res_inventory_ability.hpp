// ResInventoryAbility: the worker's backpack: pieces picked up pay coins at once and fly to the
// carry point; a counter per resource type drives the resource tabs.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.hpp"
#include "production/i_backpack.hpp"
#include "units/ability.hpp"
#include "world/character.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Resource;
class IResourceTab;
class Transform;

// Contract:
// - One counter per resource type, Coin included, all 0 before the first frame and never
//   stored; a counter never falls below 0, and the tab of a type leaves once it is below 1.
// - Pieces stay listed only while they fly to the carry point; the capacity check compares the
//   listed pieces with the capacity of the worker's stored level, read afresh each time.
// - Pick-ups pay ConvToCoins at once; the landing pays the piece's count.
class ResInventoryAbility : public Ability<Character>, public IBackpack {
  public:
    static constexpr std::string_view kResTypeLog = "ResType - ";
    static constexpr std::string_view kRecoveryLog = "MoveToRecoveryInventory";
    static constexpr std::string_view kSaveKeyPrefix = "Resource";
    static constexpr float kRemoveHapticSeconds = 0.2f;
    static constexpr std::int32_t kDefaultCountY = 15;

    // Designer-set; no placement reads them.
    std::int32_t _countY = kDefaultCountY;
    std::int32_t _countX = 0;

    [[nodiscard]] bool IsMaxResources() const;
    void AddItem(Resource& piece);
    void RemoveItem(Resource& piece);
    void RemoveItems(ResourceType type, std::int32_t n);
    void AddResource(ResourceType type);
    void RemoveResource(ResourceType type);
    std::int32_t GetCountResourcesType(ResourceType type, bool isRemove) override;
    std::vector<Ref<Resource>> GetResourcesType(ResourceType type, bool isRemove) override;
    std::vector<Ref<Resource>> GetResourcesType(ResourceType type, std::int32_t count,
                                                bool isRemove);
    [[nodiscard]] Resource* GetResource(ResourceType type) const override;
    [[nodiscard]] std::int32_t GetCountItem(ResourceType type) const;
    [[nodiscard]] bool IsHasResourceType(ResourceType type) const;
    void CorrectPositions();
    void SaveRes(std::int32_t id, std::int32_t value) const;
    [[nodiscard]] static std::string SaveKey(std::int32_t id);

    [[nodiscard]] std::int32_t countY() const noexcept { return _countY; }
    [[nodiscard]] const std::vector<Ref<Resource>>& resources() const noexcept override {
        return _resources;
    }
    [[nodiscard]] const std::array<std::int32_t, kResourceTypeCount>& count_Resources()
        const noexcept {
        return _count_resources;
    }
    [[nodiscard]] std::int32_t countResources() const noexcept { return _countResources; }

    void RemoveLanded(Resource& piece) override;
    void Start() override;

  private:
    // True when the piece was listed.
    bool Unlist(const Resource& piece);
    void ShowCount(ResourceType type) const;
    [[nodiscard]] IResourceTab* Tab(ResourceType type) const;
    [[nodiscard]] Transform* CarryPoint() const;
    [[nodiscard]] std::int32_t& Counter(ResourceType type);

    std::vector<Ref<Resource>> _resources;
    // One entry per type: the refined kinds need counters as much as the raw ones.
    std::array<std::int32_t, kResourceTypeCount> _count_resources{};
    std::int32_t _countResources = 0;
};

}  // namespace hexisle
