// ResInventoryAbility: pick-ups, per-type counters and their tabs, and the capacity check.
#include "worker/res_inventory_ability.hpp"

#include <algorithm>
#include <cstddef>

#include "frame/scene_service.hpp"
#include "platform/core/log.hpp"
#include "platform/core/saturating.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/text.hpp"
#include "production/i_haptic_pulse.hpp"
#include "production/i_resource_display.hpp"
#include "production/i_resource_tab.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "production/resources_manager.hpp"
#include "worker/collecter_ability.hpp"
#include "worker/player_config.hpp"

namespace hexisle {
namespace {

// The sum saturates, so a payment that would overflow leaves the balance at the limit instead of
// wrapping round. The label is refreshed after the balance is set, as it would otherwise show the
// old sum. Without a manager the coins are dropped.
void AddCoins(std::int32_t coins) {
    if (ResourcesManager* balance = ResourcesManager::Instance()) {
        balance->SetSoftResource(SaturatingAdd(balance->SoftResource(), coins));
        balance->UpdateUISoft();
    }
}

}  // namespace

void ResInventoryAbility::Start() {
    _count_resources.fill(0);
}

// at() throws for a value outside the counter array, so a bad type number cannot write past it.
// The returned reference lets callers change the counter in place.
std::int32_t& ResInventoryAbility::Counter(ResourceType type) {
    return _count_resources.at(static_cast<std::size_t>(type));
}

IResourceTab* ResInventoryAbility::Tab(ResourceType type) const {
    const IResourceDisplay* display = SceneService<IResourceDisplay>::Find();
    return display ? display->ResourceTab(type) : nullptr;
}

void ResInventoryAbility::ShowCount(ResourceType type) const {
    if (const IResourceTab* tab = Tab(type))
        if (Text* label = tab->CountLabel())
            label->SetText(std::to_string(_count_resources.at(static_cast<std::size_t>(type))));
}

Transform* ResInventoryAbility::CarryPoint() const {
    const CollecterAbility* collecting = unit()->GetAbility<CollecterAbility>();
    return collecting ? collecting->PointResTransform() : nullptr;
}

// No config or an empty table means no limit. The empty check also protects the size() - 1 below,
// which would wrap to a huge index for an empty table.
bool ResInventoryAbility::IsMaxResources() const {
    const PlayerConfig* config = PlayerConfig::Instance();
    if (!config || config->MaxCountResInventory.empty())
        return false;
    // A stored level past the table keeps the top capacity.
    const auto level = static_cast<std::size_t>(std::max(config->ResInventoryLevel(), 0));
    const auto& capacities = config->MaxCountResInventory;
    // With capacities {5, 10, 20}, a stored level 7 becomes index 2 and the backpack is full at 20
    // listed pieces; a stored -1 was raised to 0 above and gives 5.
    return _countResources >= capacities[std::min(level, capacities.size() - 1)];
}

// Lists the piece and pays its coins but leaves the per-type counter alone; AddResource raises
// that one.
void ResInventoryAbility::AddItem(Resource& piece) {
    _resources.emplace_back(piece);
    ++_countResources;
    AddCoins(piece.ConvToCoins);
}

// Finds the piece by address, not by type, and drops the first match. The total is lowered only on
// a match, so it stays in step with the list.
bool ResInventoryAbility::Unlist(const Resource& piece) {
    const auto found = std::ranges::find_if(
        _resources, [&piece](const Ref<Resource>& listed) { return listed.get() == &piece; });
    if (found == _resources.end())
        return false;
    _resources.erase(found);
    _countResources = std::max(_countResources - 1, 0);
    return true;
}

// A landing takes the piece off the list, which frees capacity, but leaves the type's counter and
// tab as they are. RemoveItem is the call that lowers the counter too.
void ResInventoryAbility::RemoveLanded(Resource& piece) {
    Unlist(piece);
}

void ResInventoryAbility::RemoveItem(Resource& piece) {
    Unlist(piece);
    RemoveResource(piece.resourceType);
}

// Looks the piece up afresh on each pass, because the pass before took the last one off the list.
// With n = 5 and two listed pieces of the type, the last three passes do nothing.
void ResInventoryAbility::RemoveItems(ResourceType type, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i)
        if (Resource* piece = GetResource(type))
            RemoveItem(*piece);
}

void ResInventoryAbility::AddResource(ResourceType type) {
    Log::Info(std::string(kResTypeLog) + std::to_string(static_cast<int>(type)), this);
    // Coins go straight to the balance, so this path leaves the Coin counter and its tab
    // untouched.
    if (type == ResourceType::Coin) {
        AddCoins(1);
        return;
    }
    Counter(type) = SaturatingAdd(Counter(type), 1);
    ShowCount(type);
    if (IResourceTab* tab = Tab(type))
        tab->Active();
}

// From 1 the counter drops to 0, the label shows 0, the device vibrates and the tab leaves. From 0
// there is no vibration and no label change, but the tab is still told to leave.
void ResInventoryAbility::RemoveResource(ResourceType type) {
    std::int32_t& counter = Counter(type);
    if (counter > 0) {
        --counter;
        ShowCount(type);
        if (IHapticPulse* haptics = SceneService<IHapticPulse>::Find())
            haptics->Vibrate(kRemoveHapticSeconds, HapticKind::MediumImpact);
    }
    if (counter < 1)
        if (IResourceTab* tab = Tab(type))
            tab->Exit();
}

std::int32_t ResInventoryAbility::GetCountResourcesType(ResourceType type, bool isRemove) {
    std::int32_t& counter = Counter(type);
    // Copied before the reset: counter is a reference, so returning it after a removal would give
    // 0.
    const std::int32_t count = counter;
    if (isRemove) {
        counter = 0;
        ShowCount(type);
        if (IResourceTab* tab = Tab(type))
            tab->Exit();
    }
    return count;
}

std::vector<Ref<Resource>> ResInventoryAbility::GetResourcesType(ResourceType type, bool isRemove) {
    // The list's own size as the limit means every piece of the type can be taken.
    return GetResourcesType(type, static_cast<std::int32_t>(_resources.size()), isRemove);
}

std::vector<Ref<Resource>> ResInventoryAbility::GetResourcesType(ResourceType type,
                                                                 std::int32_t count,
                                                                 bool isRemove) {
    std::vector<Ref<Resource>> found = PiecesOfType(_resources, type, count);
    if (isRemove) {
        // The loop runs over the separate result list, so RemoveItem can erase from _resources
        // meanwhile without disturbing it.
        for (const Ref<Resource>& piece : found)
            RemoveItem(*piece);
        CorrectPositions();
    }
    return found;
}

// Returns the earliest listed piece of the type, skipping references whose piece is gone.
Resource* ResInventoryAbility::GetResource(ResourceType type) const {
    for (const Ref<Resource>& piece : _resources)
        if (piece && piece->resourceType == type)
            return piece.get();
    return nullptr;
}

// Counts listed pieces, which can differ from the type's counter: a landed piece has left the list
// while its count remains.
std::int32_t ResInventoryAbility::GetCountItem(ResourceType type) const {
    return static_cast<std::int32_t>(std::ranges::count_if(
        _resources,
        [type](const Ref<Resource>& piece) { return piece && piece->resourceType == type; }));
}

bool ResInventoryAbility::IsHasResourceType(ResourceType type) const {
    if (type == ResourceType::Coin) {
        const ResourcesManager* balance = ResourcesManager::Instance();
        return balance && balance->SoftResource() > 0;
    }
    return GetResource(type) != nullptr;
}

// Sends the pieces still listed on a new flight to the carry point; without a carry point none of
// them moves.
void ResInventoryAbility::CorrectPositions() {
    Log::Info(kRecoveryLog, this);
    Transform* point = CarryPoint();
    // A copy: a flight that lands at once takes its piece off the list.
    const std::vector<Ref<Resource>> pieces = _resources;
    for (const Ref<Resource>& piece : pieces) {
        if (!piece || !point)
            continue;
        if (auto* flight = piece->GetAbility<ResMoveToAbility>())
            flight->MoveTo(
                {.position = point->position(), .targetTransform = point, .resInventory = this});
    }
}

// Id 3 gives the key "Resource3".
std::string ResInventoryAbility::SaveKey(std::int32_t id) {
    return std::string(kSaveKeyPrefix) + std::to_string(id);
}

void ResInventoryAbility::SaveRes(std::int32_t id, std::int32_t value) const {
    world().System<SettingsSystem>().store().SetInt(SaveKey(id), value);
}

}  // namespace hexisle
