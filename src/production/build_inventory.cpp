// BuildInventory: counts and their store keys, the displayed stack, and the two collect routines.
#include "production/build_inventory.hpp"

#include <algorithm>

#include "frame/pool_manager.hpp"
#include "interface/sound_manager.hpp"
#include "interface/vibrator_script.hpp"
#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/text.hpp"
#include "production/auto_mining.hpp"
#include "production/build_player_trigger.hpp"
#include "production/i_res_inventory.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "production/resources_container.hpp"
#include "production/resources_manager.hpp"
#include "worker/character.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// Keeps the stock as one number per resource type and treats the pieces in _resources as its
// display, so the two can differ: Start restores the counts but no pieces. SetCount writes the
// number, the label and the store together; Start and CollectAll write the number themselves
// because they need only part of that. A worker entering the trigger starts one of two routines: a
// Generator spreads its count over the displayed pieces, while another building sends fresh pooled
// pieces in chunks. Either one repeats until ColliderExit stops it.
constexpr glm::quat kUnrotated(1.f, 0.f, 0.f, 0.f);

}  // namespace

// Hex 12 and type index 2 give "HexId12Resource2". The infix keeps the two numbers apart: without
// it hex 1 with type 12 and hex 11 with type 2 would share a key. Saved stocks depend on this text
// and on the order of the enumeration.
std::string BuildInventory::StockKey(std::int32_t hexId, ResourceType type) {
    return std::string(kKeyPrefix) + std::to_string(hexId) + std::string(kKeyInfix) +
           std::to_string(IndexOf(type));
}

void BuildInventory::Initialize() {
    ResMultip = 1;
    _poolManager = PoolManager::Instance();
}

void BuildInventory::Start() {
    SetLabel(0);
    Build* build = unit();
    const Hex* hex = build ? build->hex.get() : nullptr;
    if (hex) {
        const SettingsStore& store = world().System<SettingsSystem>().store();
        for (int number = 0; number < kResourceTypeCount; ++number) {
            const auto type = static_cast<ResourceType>(number);
            // Written straight into the array, since SetCount would send the value just read back
            // to the store. A key that was never saved reads as 0.
            _count_resources[number] = store.GetInt(StockKey(hex->hexId, type), 0);
            if (_count_resources[number] > 0)
                WriteLabel(type);
        }
    }
    GameObject* canvas = canvas_res.get();
    // The counts are loaded by now even for an empty site, but it gets no trigger connections, so
    // no worker can start a collection there.
    if (!build || build->buildType == BuildType::none) {
        if (canvas)
            canvas->SetActive(false);
        return;
    }
    if (canvas)
        canvas->SetActive(true);
    // The worker walking into the building is what pays the stock out.
    if (auto* trigger = build->GetAbility<BuildPlayerTrigger>()) {
        _entered =
            trigger->ColliderEnter.Connect([this](Collider& other) { ColliderEnter(other); });
        _left = trigger->ColliderExit.Connect([this](Collider& other) { ColliderExit(other); });
    }
    const ResourcesManager* manager = ResourcesManager::Instance();
    // Needs the loaded counts: the icon is that of the first type in stock, or of resTypeBuild
    // when the stock is empty.
    const Resource* shown = manager ? manager->GetResource(GetResourceTypeAuto()) : nullptr;
    if (SpriteRenderer* icon = image_iconRes.get(); icon && shown)
        icon->SetSprite(shown->Icon);
}

// Appends to the display and raises the count by one, whatever piece.count says. The list holds
// Refs, so its readers check that a piece is still alive.
void BuildInventory::AddItem(Resource& piece) {
    _resources.emplace_back(piece);
    AddResource(piece.resourceType);
}

void BuildInventory::AddResource(ResourceType type) {
    SetCount(type, GetResCount(type) + 1);
}

// The count never drops below zero here; at zero only the label is rewritten and nothing is
// stored.
void BuildInventory::RemoveResource(ResourceType type) {
    const std::int32_t count = GetResCount(type);
    if (count > 0)
        SetCount(type, count - 1);
    else
        WriteLabel(type);
}

// The count falls by one even if the piece was not on display, because TakeOffDisplay ignores a
// piece it cannot find.
void BuildInventory::RemoveItem(Resource& piece) {
    TakeOffDisplay(piece);
    RemoveResource(piece.resourceType);
}

// Works through displayed pieces only and stops when none of the type is left: asking for 5 with 2
// on display lowers the count by 2, however large it is.
void BuildInventory::RemoveItems(ResourceType type, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        Resource* piece = GetResource(type);
        if (!piece)
            return;
        RemoveItem(*piece);
    }
}

void BuildInventory::TakeOffDisplay(const Resource& piece) {
    const auto found = std::find(_resources.begin(), _resources.end(), Ref<const Resource>(piece));
    if (found != _resources.end())
        _resources.erase(found);
}

std::vector<Ref<Resource>> BuildInventory::GetResourcesType(ResourceType type, bool isRemove) {
    std::vector<Ref<Resource>> found = PiecesOfType(_resources, type);
    if (isRemove) {
        // RemoveItem erases from _resources, so the loop runs over the separate list in found.
        for (const Ref<Resource>& piece : found)
            RemoveItem(*piece);
        CorrectPositions();
    }
    return found;
}

std::vector<Ref<Resource>> BuildInventory::GetResourcesType(ResourceType type, std::int32_t count,
                                                            bool isRemove) {
    std::vector<Ref<Resource>> found = PiecesOfType(_resources, type, count);
    if (isRemove)
        for (const Ref<Resource>& piece : found)
            RemoveItem(*piece);
    // Unlike the overload without a count, this one realigns the display even when nothing was
    // removed.
    CorrectPositions();
    return found;
}

// Sends each live piece to the stock point again, or to the building's own position when no point
// is set. This inventory is passed as the destination and no backpack is given.
void BuildInventory::CorrectPositions() {
    Log::Info(kRecoveryLog, this);
    Transform* point = _pointResTransform.get();
    // MoveTo may take a piece off the list, so walk a copy.
    const std::vector<Ref<Resource>> shown = _resources;
    for (const Ref<Resource>& piece : shown) {
        Resource* live = piece.get();
        if (!live)
            continue;
        if (auto* flight = live->GetAbility<ResMoveToAbility>())
            flight->MoveTo(point ? point->position() : transform().position(), point, nullptr, this,
                           false, false, false, false, 1);
    }
}

std::int32_t BuildInventory::GetResCount(ResourceType type) const {
    return _count_resources[IndexOf(type)];
}

bool BuildInventory::IsHasResourceType(ResourceType type) const {
    return GetResCount(type) > 0;
}

// The lowest-numbered type with stock wins: counts of 0, 4, 9 give type 1. GetCountResourcesAuto
// scans in the same order and returns that type's 4, so the two agree as long as no count changes
// between the calls.
ResourceType BuildInventory::GetResourceTypeAuto() const {
    for (int number = 0; number < kResourceTypeCount; ++number)
        if (_count_resources[number] > 0)
            return static_cast<ResourceType>(number);
    return resTypeBuild;
}

std::int32_t BuildInventory::GetCountResourcesAuto() const {
    for (const std::int32_t count : _count_resources)
        if (count > 0)
            return count;
    return 0;
}

ResourceType BuildInventory::GetResourceMiningType() const {
    Build* build = unit();
    const AutoMining* mining = build ? build->GetAbility<AutoMining>() : nullptr;
    return mining ? mining->resourceType() : resTypeBuild;
}

std::int32_t BuildInventory::GetCountResourcesMiningType() const {
    return GetResCount(GetResourceMiningType());
}

// Only answers how much could be taken and removes nothing: asking for 5 from a stock of 3 gives
// 3.
std::int32_t BuildInventory::GetResourcesCar(ResourceType type, std::int32_t count) const {
    return std::min(count, GetResCount(type));
}

Resource* BuildInventory::GetResource(ResourceType type) const {
    for (const Ref<Resource>& piece : _resources)
        if (Resource* live = piece.get(); live && live->resourceType == type)
            return live;
    return nullptr;
}

std::int32_t BuildInventory::GetCountItem(ResourceType type) const {
    return static_cast<std::int32_t>(std::count_if(
        _resources.begin(), _resources.end(),
        [type](const Ref<Resource>& piece) { return piece && piece->resourceType == type; }));
}

// Covers just the first type in stock: 4 units worth 3 coins with a ResMultip of 2 come to 24.
std::int32_t BuildInventory::GetResCountToReceive() {
    const ResourceType type = GetResourceTypeAuto();
    return ConvToCoinsOf(type) * GetResCount(type) * ResMultip;
}

// Places follow the order of arrival, and removing a piece moves the later ones down by one.
std::int32_t BuildInventory::IndexOfPiece(const Resource& piece) const {
    const auto found = std::find(_resources.begin(), _resources.end(), Ref<const Resource>(piece));
    return found == _resources.end() ? -1 : static_cast<std::int32_t>(found - _resources.begin());
}

bool BuildInventory::IsCollecting() const {
    return IsRoutineRunning(routine_resCollect);
}

void BuildInventory::ColliderEnter(Collider& other) {
    Character* character = other.gameObject().GetComponent<Character>();
    // Anything without a Character is ignored, and a running collection is kept, since a second
    // routine would draw on the same counts.
    if (!character || IsCollecting())
        return;
    IResInventory* backpack = character->GetAbility<IResInventory>();
    if (!backpack)
        return;
    Ref<Transform> worker(character->transform());
    const Build* build = unit();
    if (build && build->buildType == BuildType::Generator) {
        // Worked out once on entry, so a ResMultip raised during the collection counts from the
        // next entry on.
        const std::int32_t resMult = ResMultip * ConvToCoinsOf(GetResourceTypeAuto());
        routine_resCollect = StartRoutine(ResourcesGenCollectPlayer(backpack, worker, resMult));
    } else {
        routine_resCollect = StartRoutine(ResourcesCollectPlayer(backpack, worker, ResMultip));
    }
}

void BuildInventory::ColliderExit(Collider& /*other*/) {
    if (!routine_resCollect.IsNone())
        StopRoutine(routine_resCollect);
    // Clearing the handle leaves IsCollecting false, so the next entry can start a new routine.
    routine_resCollect = {};
}

void BuildInventory::CollectAll(Character* character, std::int32_t resMult) {
    if (!character)
        return;
    // Fixed before the count is cleared, because afterwards GetResourceTypeAuto would move on to
    // another type.
    const ResourceType type = GetResourceTypeAuto();
    if (ResourcesManager* coins = ResourcesManager::Instance()) {
        // The payout is computed from the count, so it has to come before the count is set to
        // zero.
        coins->SetSoftResource(coins->SoftResource() + resMult * GetResCountToReceive());
        coins->UpdateUISoft();
    }
    // Bypasses SetCount, which would also rewrite a generator's label; StoreCount below then saves
    // the zero.
    _count_resources[IndexOf(type)] = 0;
    // A generator keeps its label and its pieces on display.
    if (const Build* build = unit(); !build || build->buildType != BuildType::Generator)
        SetLabel(0);
    StoreCount(type);
}

Routine BuildInventory::ResourcesGenCollectPlayer(Ref<IResInventory> backpack,
                                                  Ref<Transform> worker, std::int32_t resMult) {
    while (true) {
        const ResourceType type = GetResourceTypeAuto();
        // Read before GetResourcesType, which lowers the count by one for each piece it removes.
        const std::int32_t total = GetResCount(type);
        const std::vector<Ref<Resource>> taken = GetResourcesType(GetResourceMiningType(), true);
        IResInventory* carrier = backpack.get();
        Transform* target = worker.get();
        if (!taken.empty() && carrier && target) {
            const auto n = static_cast<std::int32_t>(taken.size());
            const std::int32_t share = total / n;
            bool first = true;
            for (const Ref<Resource>& piece : taken) {
                Resource* live = piece.get();
                if (!live)
                    continue;
                // The first live piece also carries the remainder: 7 units on 2 pieces give a
                // share of 3, so they carry 4 and 3.
                live->count = share + (first ? total - n * share : 0);
                first = false;
                SendToWorker(*live, *target, *carrier, resMult);
            }
            // Removing the pieces took off only one unit each; the rest of the total travelled in
            // their count fields and is cleared here.
            SetCount(type, 0);
            SetLabel(0);
            PlayPick(kGenHapticSeconds);
        }
        co_await Wait::Seconds(kGenPassSeconds);
    }
}

Routine BuildInventory::ResourcesCollectPlayer(Ref<IResInventory> backpack, Ref<Transform> worker,
                                               std::int32_t resMult) {
    // Half the stock at entry, rounded down. With 7 units the chunk is 3 and the passes send 3, 3
    // and 1: the last unit is less than a chunk, 1 / 2 gives 0, and that is raised to 1.
    std::int32_t chunk = GetCountResourcesAuto() / _countY;
    while (true) {
        const std::int32_t available = GetCountResourcesAuto();
        if (chunk > available) {
            chunk = available / _countY;
            Log::Error(std::to_string(chunk) + std::string(kChunkLogSeparator) +
                           std::to_string(available) + std::string(kChunkLogSeparator) +
                           std::to_string(_countY),
                       this);
        }
        // A chunk of 0 would send empty pieces and never lower the count.
        if (chunk == 0)
            chunk = 1;
        IResInventory* carrier = backpack.get();
        Transform* target = worker.get();
        PoolManager* pool = _poolManager.get();
        if (available > 0 && carrier && target && pool && _resourcesConfig) {
            const ResourceType type = GetResourceTypeAuto();
            const Transform* point = _pointResTransform.get();
            PoolableObject* made =
                pool->CreateObject(_resourcesConfig->resources.at(IndexOf(type)),
                                   point ? point->position() : transform().position(), kUnrotated);
            if (Resource* piece = made ? made->GetComponent<Resource>() : nullptr) {
                piece->count = chunk;
                SendToWorker(*piece, *target, *carrier, resMult);
            }
            // Cannot go negative: the chunk is at most the available count here, and nothing
            // suspends between reading that count and this line.
            SetCount(type, GetResCount(type) - chunk);
            SetLabel(GetResCount(type));
            PlayPick(kChunkHapticSeconds);
        }
        co_await Wait::Seconds(kChunkPassSeconds);
    }
}

void BuildInventory::SendToWorker(Resource& piece, Transform& worker, IResInventory& backpack,
                                  std::int32_t resMult) {
    // The mirror of CorrectPositions: the backpack is the destination and the inventory is null.
    // The worker's transform goes along with its present position.
    if (auto* flight = piece.GetAbility<ResMoveToAbility>())
        flight->MoveTo(worker.position(), &worker, &backpack, nullptr, false, false, true, true,
                       resMult);
}

// The number must be set first, as both calls below read it back from the array.
void BuildInventory::SetCount(ResourceType type, std::int32_t count) {
    _count_resources[IndexOf(type)] = count;
    WriteLabel(type);
    StoreCount(type);
}

void BuildInventory::StoreCount(ResourceType type) const {
    const Build* build = unit();
    const Hex* hex = build ? build->hex.get() : nullptr;
    // Without a hex there is no key, so the count lives in memory only.
    if (!hex)
        return;
    world().System<SettingsSystem>().store().SetInt(StockKey(hex->hexId, type), GetResCount(type));
}

void BuildInventory::WriteLabel(ResourceType type) {
    const std::int32_t count = GetResCount(type);
    // Five units of a mined type worth 3 coins show "+15" on a generator and "+5" elsewhere. The
    // worth is that of the mined type, whichever type was counted.
    SetLabel(IsGenerator() ? count * ConvToCoinsOf(GetResourceMiningType()) : count);
}

void BuildInventory::SetLabel(std::int32_t value) const {
    if (Text* label = text_countRes.get())
        label->SetText(std::string(kLabelPrefix) + std::to_string(value));
}

void BuildInventory::PlayPick(float hapticSeconds) const {
    if (VibratorScript* vibrator = VibratorScript::Instance())
        vibrator->Vibrate(hapticSeconds, HapticKind::MediumImpact);
    if (SoundManager* sounds = SoundManager::Instance())
        sounds->PlaySound(_audio_pick, kPickVolume);
}

// Decided by the AutoMining ability, whereas ColliderEnter and CollectAll go by buildType.
bool BuildInventory::IsGenerator() const {
    Build* build = unit();
    return build && build->GetAbility<AutoMining>() != nullptr;
}

}  // namespace hexisle
