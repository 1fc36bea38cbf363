// HexManager: registration, the four-frame start-up that restores every hex, and the queries on
// the registry.
#include "world/hex_manager.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "frame/injections.hpp"
#include "platform/core/log.hpp"
#include "platform/routines/wait.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex_cost_text.hpp"
#include "world/hex_registry_validator.hpp"
#include "world/hex_roster.hpp"
#include "world/i_refund_check.hpp"
#include "world/save_hexes.hpp"

namespace hexisle {

// Gathers the hexes below the manager, numbers them and brings each into its saved or scene state
// through its state machine, one stage per frame. Start launches InitializeHexes, whose stages
// build on each other: saves are looked up by the id that registration gives, and neighbours are
// opened from the states the restore leaves. RegisterHex and UnRegisterHex change the list and the
// hex's _registeredIn mark together, so IsRegistered needs no search.
void HexManager::DeclareInjections(Injections& injections) {
    injections.InjectField(_savesHexes);
    Singleton<HexManager>::DeclareInjections(injections);
}

void HexManager::Start() {
    StartRoutine(InitializeHexes());
}

Routine HexManager::InitializeHexes() {
    const std::vector<Hex*> collected = world().System<HexRoster>().HexesUnder(gameObject());
    // The raw pointers become Refs before the first wait, because a hex may be destroyed while the
    // routine is suspended; every later loop asks again whether it is alive.
    const std::vector<Ref<Hex>> found(collected.begin(), collected.end());
    co_await Wait::Frame();

    hexes.reserve(hexes.size() + found.size());
    for (const Ref<Hex>& hex : found)
        if (Hex* live = hex.get())
            RegisterHex(*live);
    // Which ids exist is settled only once the loop above has ended, so stale entries go after it
    // and before the next stage reads the saves.
    if (SaveHexes* saves = _savesHexes.get())
        saves->DropEntriesOffIsland();
    co_await Wait::Frame();

    Log::Info(kRegistred);
    for (const Ref<Hex>& hex : found)
        if (Hex* live = hex.get())
            InitializeSaveHex(*live);
    co_await Wait::Frame();

    Log::Info(kChangeStates);
    Log::Info(kInitialized);
    // Raised before the loop below: HexTriggerEnterAbility ignores contacts of bought hexes while
    // this is false.
    isInitialized = true;
    for (const Ref<Hex>& hex : found)
        if (Hex* live = hex.get(); live && live->hexState == HexState::Open)
            OpenHexes(*live);
    Log::Info(kHexOpened);
    if (IRefundCheck* offers = world().FindObjectOfType<IRefundCheck>(true))
        offers->CheckShowRefund(false);
#ifndef NDEBUG
    HexRegistryValidator(*this).Validate();
#endif
}

void HexManager::RegisterHex(Hex& hex) {
    // A second call changes nothing, so the hex keeps its first id.
    if (hex._registeredIn == id())
        return;
    hexes.emplace_back(hex);
    // The size is read after the append: the third hex makes it 3 and gets id 2.
    hex.hexId = static_cast<std::int32_t>(hexes.size()) - 1;
    hex._registeredIn = id();
}

bool HexManager::IsRegistered(const Hex& hex) const {
    return hex._registeredIn == id();
}

void HexManager::UnRegisterHex(Hex& hex) {
    if (hex._registeredIn != id())
        return;
    hex._registeredIn = {};
    std::erase_if(hexes, [&hex](const Ref<Hex>& entry) { return entry.id() == hex.id(); });
}

void HexManager::InitializeSaveHex(Hex& hex) {
    CheckStateAbility* machine = hex.GetAbility<CheckStateAbility>();
    SaveHexes& saves = *_savesHexes;
    if (!saves.HasHexSave(hex.hexId)) {
        saves.AddToSave(hex.hexId);
        if (machine)
            machine->ChangeState(hex.hexState);
        return;
    }
    const std::optional<SaveHexes::HexData> record = saves.GetHexData(hex.hexId);
    // The saved price is in place before the state is entered, and the label is refreshed last.
    hex.costPurchase = record->costPurchase;
    if (machine)
        machine->ChangeState(record->state);
    if (HexCostText* label = hex.GetAbility<HexCostText>())
        label->UpdateCost();
}

void HexManager::OpenHexes(Hex& hex) {
    if (CheckStateAbility* machine = hex.GetAbility<CheckStateAbility>())
        machine->OpenHexes();
}

int HexManager::GetOpenHexCount() const {
    // Counts Construct too, unlike GetOpenBuildHexes: for Open, Construct and ToBuy this gives 2,
    // the list there 1.
    return static_cast<int>(std::ranges::count_if(hexes, [](const Ref<Hex>& hex) {
        const Hex* live = hex.get();
        return live && IsBought(live->hexState);
    }));
}

std::vector<Ref<Hex>> HexManager::GetOpenBuildHexes() const {
    std::vector<Ref<Hex>> open;
    for (const Ref<Hex>& hex : hexes)
        if (const Hex* live = hex.get(); live && live->hexState == HexState::Open)
            open.push_back(hex);
    Log::Error(std::to_string(open.size()));
    return open;
}

Prefab HexManager::GetBuildEmptyTemplate(const Hex& hex) const {
    if (_buildEmptyConfig) {
        for (const BuildEmpty& site : _buildEmptyConfig->builds)
            if (site.buildType == hex.buildType && site.hexType == hex.hexType)
                return site.template_;
    }
    Log::Error(kNoBuildEmptyIcon);
    return {};
}

}  // namespace hexisle
