// UpgradeAbility: the delivery of a carried kit into its hex, and the delivery kept for restarts.
#include "production/upgrade_ability.hpp"

#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "production/i_kit_hands.hpp"
#include "production/item.hpp"
#include "production/mini_move_to_ability.hpp"
#include "world/character.hpp"
#include "world/check_state_ability.hpp"

namespace hexisle {
namespace {

[[nodiscard]] bool IsConverterOrShop(BuildType type) noexcept {
    return type == BuildType::Converter || type == BuildType::Shop;
}

}  // namespace

std::string UpgradeAbility::DeliveredKey() const {
    // The scene object's name is part of the key, so renaming a hex detaches it from its stored
    // delivery, and two hexes must not share a name.
    return std::string(kDeliveredKey) + unit()->gameObject().name();
}

void UpgradeAbility::Initialize() {
    SettingsStore& store = world().System<SettingsSystem>().store();
    const std::string key = DeliveredKey();
    if (!store.HasKey(key))
        return;
    const auto delivered = static_cast<BuildType>(store.GetInt(key, 0));
    // A stored number that is neither type leaves the hex and its kit as they are.
    if (!IsConverterOrShop(delivered))
        return;
    unit()->buildType = delivered;
    RemoveAwaitedKit();
}

void UpgradeAbility::Update() {
    Hex& hex = *unit();
    // Setting the type below makes this test fail from the next frame on, so the catch-up runs
    // once.
    if (awaitedBuildType == BuildType::none || hex.buildType != BuildType::none ||
        hex.hexState != HexState::Construct)
        return;
    // Set before KitLanded, which stores hex.buildType and re-enters the state with it.
    hex.buildType = awaitedBuildType;
    RemoveAwaitedKit();
    KitLanded();
}

void UpgradeAbility::RemoveAwaitedKit() {
    Item* kit = awaitedKit.get();
    if (!kit)
        return;
    // A carried kit would keep the worker from picking up any other.
    for (IKitHands* hands : world().FindObjectsOfType<IKitHands>(true))
        hands->RemoveIteam(*kit);
    world().Destroy(kit->gameObject());
}

bool UpgradeAbility::TakesKits() const {
    const Hex& hex = *unit();
    if (hex.hexState != HexState::Open)
        return false;
    // An awaiting hex stops taking kits once it has a type, so a second kit is refused.
    if (awaitedBuildType != BuildType::none)
        return hex.buildType == BuildType::none;
    return IsConverterOrShop(hex.buildType);
}

bool UpgradeAbility::Fits(const Item& kit) const {
    // With nothing awaited only hexType must match: a Converter hex then accepts a Shop kit of its
    // own hexType.
    return kit.hexType == unit()->hexType &&
           (awaitedBuildType == BuildType::none || kit.buildType == awaitedBuildType);
}

bool UpgradeAbility::WaitsFor(const Item& kit) const {
    // Narrower than ColliderEnter's test: false for a hex that awaits nothing, even where it would
    // take the kit.
    return awaitedBuildType != BuildType::none && TakesKits() && Fits(kit);
}

void UpgradeAbility::ColliderEnter(Collider& other) {
    Character* worker = other.gameObject().GetComponent<Character>();
    if (!worker || !TakesKits())
        return;
    IKitHands* kits = worker->GetAbility<IKitHands>();
    if (!kits || kits->Items().empty())
        return;
    Log::Info(kHasItemLog, this);
    // Only the front kit is considered; one that does not fit hides those behind it.
    Item* kit = kits->Items().front().get();
    if (!kit)
        return;
    auto* flight = kit->GetAbility<MiniMoveToAbility>();
    // Checked before the kit leaves the hands, so a refused kit stays with the worker.
    if (!flight || !Fits(*kit))
        return;
    Log::Info(kMoveLog, this);
    kits->RemoveIteam(*kit);
    flight->MoveTo(transform(), 0, unit(), true, true);
}

void UpgradeAbility::KitLanded() {
    Hex& hex = *unit();
    // Stored ahead of the return below, so deliveries to hexes that await nothing are kept too.
    world().System<SettingsSystem>().store().SetInt(DeliveredKey(),
                                                    static_cast<int>(hex.buildType));
    if (awaitedBuildType == BuildType::none)
        return;
    if (auto* machine = hex.GetAbility<CheckStateAbility>())
        machine->ChangeState(hex.hexState);
    BuildingRaised.Raise();
}

}  // namespace hexisle
