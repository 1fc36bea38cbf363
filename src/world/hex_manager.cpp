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
#include "platform/core/prefetch.hpp"
#include "platform/routines/wait.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex_cost_text.hpp"
#include "world/hex_roster.hpp"
#include "world/i_refund_check.hpp"
#include "world/save_hexes.hpp"

namespace hexisle {

void HexManager::DeclareInjections(Injections& injections) {
    injections.InjectField(_savesHexes);
    Singleton<HexManager>::DeclareInjections(injections);
}

void HexManager::Start() {
    StartRoutine(InitializeHexes());
}

namespace {

// Each start-up pass visits every hex once, far apart in memory: the lines it reads of the hexes
// a few places ahead are fetched while it works on the current one, and only those: every
// line asked for and not read takes room from the ones that are. Inlined on purpose: GCC takes
// a function made only of prefetches for one without effects and drops its calls.
constexpr std::size_t kFetchAhead = 4;

enum class Pass : std::uint8_t { Register, Restore, OpenNeighbours };

[[gnu::always_inline]] inline void FetchAhead(const std::vector<Ref<Hex>>& hexes,
                                              std::size_t current, Pass pass) {
    if (current + kFetchAhead >= hexes.size())
        return;
    const Hex* next = hexes[current + kFetchAhead].get();
    if (!next)
        return;
    __builtin_prefetch(&next->hexState);
    if (pass == Pass::Register) {
        // The handle the registry keeps reads the hex's identity; the mark is written.
        __builtin_prefetch(static_cast<const Object*>(next));
        HexManager::FetchRegistration(*next);
    } else if (pass == Pass::Restore) {
        next->lookupCache().FetchFirstHits();
    }
}

// The queries over the registry read one state per hex, each on a cold line of its own.
constexpr std::size_t kStatesAhead = 8;

[[gnu::always_inline]] inline void FetchStateAhead(const std::vector<Ref<Hex>>& hexes,
                                                   std::size_t current) {
    if (current + kStatesAhead < hexes.size())
        // Only an address is formed: a destroyed hex is fetched, never read.
        if (const Hex* next = hexes[current + kStatesAhead].Unchecked())
            __builtin_prefetch(&next->hexState);
}

// Entering a state reads the machine, then its parts, then the transforms of its looks, each a
// cold line of its own and each found through the one before: the machine three hexes ahead is
// fetched (its look-up line came with FetchAhead), the parts of the one after it, whose machine
// is in by now, and the looks of the next one. The price label is written by a restore and
// switched off by most entries: its ability goes with the machine, the label with the parts.
constexpr std::size_t kMachineAhead = 3;
constexpr std::size_t kPartsAhead = 2;

[[gnu::always_inline]] inline void FetchEntryAhead(const std::vector<Ref<Hex>>& hexes,
                                                   std::size_t current) {
    if (current + kMachineAhead < hexes.size())
        if (Hex* hex = hexes[current + kMachineAhead].get()) {
            if (const CheckStateAbility* machine = hex->GetAbility<CheckStateAbility>())
                machine->FetchLines();
            if (const HexCostText* price = hex->GetAbility<HexCostText>())
                price->FetchLines();
        }
    if (current + kPartsAhead < hexes.size())
        if (Hex* hex = hexes[current + kPartsAhead].get()) {
            if (const CheckStateAbility* machine = hex->GetAbility<CheckStateAbility>())
                machine->FetchParts();
            if (const HexCostText* price = hex->GetAbility<HexCostText>())
                price->FetchLabel();
        }
    if (current + 1 < hexes.size())
        if (Hex* hex = hexes[current + 1].get())
            if (const CheckStateAbility* machine = hex->GetAbility<CheckStateAbility>())
                machine->FetchLooks();
}

}  // namespace

// A handle reads its hex's identity, each on a cold line of its own.
std::vector<Ref<Hex>> HexManager::CollectHexes() {
    constexpr std::size_t kIdentitiesAhead = 8;
    const std::vector<Hex*> collected = world().System<HexRoster>().HexesUnder(gameObject());
    std::vector<Ref<Hex>> found;
    found.reserve(collected.size());
    for (std::size_t i = 0; i < collected.size(); ++i) {
        if (i + kIdentitiesAhead < collected.size())
            FetchLine(static_cast<const Object*>(collected[i + kIdentitiesAhead]));
        found.emplace_back(collected[i]);
    }
    return found;
}

Routine HexManager::InitializeHexes() {
    const std::vector<Ref<Hex>> found = CollectHexes();
    co_await Wait::Frame();

    hexes.reserve(hexes.size() + found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        FetchAhead(found, i, Pass::Register);
        if (Hex* live = found[i].get())
            RegisterHex(*live);
    }
    co_await Wait::Frame();

    Log::Info(kRegistred);
    for (std::size_t i = 0; i < found.size(); ++i) {
        FetchAhead(found, i, Pass::Restore);
        FetchEntryAhead(found, i);
        if (Hex* live = found[i].get())
            InitializeSaveHex(*live);
    }
    co_await Wait::Frame();

    Log::Info(kChangeStates);
    Log::Info(kInitialized);
    isInitialized = true;
    for (std::size_t i = 0; i < found.size(); ++i) {
        FetchAhead(found, i, Pass::OpenNeighbours);
        if (Hex* live = found[i].get(); live && live->hexState == HexState::Open)
            OpenHexes(*live);
    }
    Log::Info(kHexOpened);
    if (IRefundCheck* offers = world().FindObjectOfType<IRefundCheck>(true))
        offers->CheckShowRefund(false);
}

void HexManager::RegisterHex(Hex& hex) {
    if (hex._registeredIn == id())
        return;
    hexes.emplace_back(hex);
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
    int count = 0;
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        FetchStateAhead(hexes, i);
        if (const Hex* live = hexes[i].get(); live && IsBought(live->hexState))
            ++count;
    }
    return count;
}

std::vector<Ref<Hex>> HexManager::GetOpenBuildHexes() const {
    std::vector<Ref<Hex>> open;
    for (std::size_t i = 0; i < hexes.size(); ++i) {
        FetchStateAhead(hexes, i);
        if (const Hex* live = hexes[i].get(); live && live->hexState == HexState::Open)
            open.push_back(hexes[i]);
    }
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
