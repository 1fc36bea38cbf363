// BuildInventory: a building's stock: a count per resource type, shown on a "+N" label and kept
// per hex in the settings store, and a short stack of real pieces that fly to the worker.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"
#include "production/coin_worth.hpp"
#include "units/ability.hpp"
#include "world/build.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Character;
class Collider;
class GameObject;
class IResInventory;
class PoolManager;
class Resource;
class SpriteRenderer;
class Text;
class Transform;
struct ResourcesContainer;

// Contract:
// - The counts are the stock; the displayed pieces only show its first units. Every change of a
//   count is stored at once under "HexId" + hex id + "Resource" + type, so a restart neither
//   loses units nor pays collected ones again.
// - A generator's label shows the count's coin worth, any other building's the plain count.
// - One collect routine at a time, started by the worker entering the building's trigger and
//   stopped by any collider leaving it.
class BuildInventory : public Ability<Build> {
  public:
    static constexpr std::string_view kKeyPrefix = "HexId";
    static constexpr std::string_view kKeyInfix = "Resource";
    static constexpr std::string_view kLabelPrefix = "+";
    static constexpr std::string_view kRecoveryLog = "MoveToRecoveryInventory";
    static constexpr std::string_view kChunkLogSeparator = " / ";
    static constexpr std::string_view kNoTemplateLog =
        "BuildInventory: no resource template for type ";
    static constexpr std::int32_t _countY = 2;  // at most this many pieces stay on display
    static constexpr float kPickVolume = 0.6f;
    static constexpr float kGenPassSeconds = 0.3f;
    static constexpr float kChunkPassSeconds = 0.1f;
    static constexpr float kGenHapticSeconds = 0.2f;
    static constexpr float kChunkHapticSeconds = 0.1f;

    // Designer-set.
    std::shared_ptr<const ResourcesContainer> _resourcesConfig;
    Ref<GameObject> canvas_res;
    Ref<SpriteRenderer> image_iconRes;
    Ref<Text> text_countRes;
    Ref<Transform> _pointResTransform;
    ResourceType resTypeBuild = ResourceType::Coin;
    AudioClip _audio_pick;

    std::int32_t ResMultip = 1;  // raised by the income offer

    [[nodiscard]] static std::string StockKey(std::int32_t hexId, ResourceType type);

    void AddItem(Resource& piece);
    void AddResource(ResourceType type);
    void RemoveResource(ResourceType type);
    void RemoveItem(Resource& piece);
    void RemoveItems(ResourceType type, std::int32_t n);
    std::vector<Ref<Resource>> GetResourcesType(ResourceType type, bool isRemove);
    std::vector<Ref<Resource>> GetResourcesType(ResourceType type, std::int32_t count,
                                                bool isRemove);
    void CorrectPositions();
    // Off the display without touching the count: the piece was counted and stays counted.
    void TakeOffDisplay(const Resource& piece);

    [[nodiscard]] std::int32_t GetResCount(ResourceType type) const;
    [[nodiscard]] bool IsHasResourceType(ResourceType type) const;
    [[nodiscard]] ResourceType GetResourceTypeAuto() const;
    [[nodiscard]] std::int32_t GetCountResourcesAuto() const;
    [[nodiscard]] ResourceType GetResourceMiningType() const;
    [[nodiscard]] std::int32_t GetCountResourcesMiningType() const;
    [[nodiscard]] std::int32_t GetResourcesCar(ResourceType type, std::int32_t count) const;
    [[nodiscard]] Resource* GetResource(ResourceType type) const;
    [[nodiscard]] std::int32_t GetCountItem(ResourceType type) const;
    [[nodiscard]] std::int32_t GetResCountToReceive();
    // -1 when the piece is not on display.
    [[nodiscard]] std::int32_t IndexOfPiece(const Resource& piece) const;

    [[nodiscard]] Transform* pointResTransform() const { return _pointResTransform.get(); }
    [[nodiscard]] static constexpr std::int32_t CountY() noexcept { return _countY; }
    [[nodiscard]] const std::vector<Ref<Resource>>& Resources() const noexcept {
        return _resources;
    }
    [[nodiscard]] const std::array<std::int32_t, kResourceTypeCount>& Count_Resources()
        const noexcept {
        return _count_resources;
    }
    [[nodiscard]] bool IsCollecting() const;

    // Relayed from the building's trigger volume.
    void ColliderEnter(Collider& other);
    void ColliderExit(Collider& other);
    void CollectAll(Character* character, std::int32_t resMult);

    void Start() override;

  protected:
    void Initialize() override;

  private:
    Routine ResourcesGenCollectPlayer(Ref<IResInventory> backpack, Ref<Transform> worker,
                                      std::int32_t resMult);
    Routine ResourcesCollectPlayer(Ref<IResInventory> backpack, Ref<Transform> worker,
                                   std::int32_t resMult);
    void SendToWorker(Resource& piece, Transform& worker, IResInventory& backpack,
                      std::int32_t resMult);
    void SetCount(ResourceType type, std::int32_t count);
    void StoreCount(ResourceType type) const;
    void WriteLabel(ResourceType type);
    void SetLabel(std::int32_t value) const;
    void PlayPick(float hapticSeconds) const;
    [[nodiscard]] bool IsGenerator() const;
    [[nodiscard]] std::int32_t ConvToCoinsOf(ResourceType type) { return _worth.Of(type, this); }

    std::vector<Ref<Resource>> _resources;
    // One entry per type, so converters and shops can hold the refined kinds too.
    std::array<std::int32_t, kResourceTypeCount> _count_resources{};
    RoutineHandle routine_resCollect;
    ScopedConnection _entered;
    ScopedConnection _left;
    Ref<PoolManager> _poolManager;
    CoinWorth _worth{kNoTemplateLog};
};

}  // namespace hexisle
