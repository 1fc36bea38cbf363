// The guide's steps read the registry, the stocks and the bought-hex count; nothing reports to
// it, so it costs nothing once done.
#include "interface/guide/first_minute_guide.hpp"

#include <limits>
#include <optional>
#include <string>

#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/tween/tweens.hpp"
#include "platform/ui/text.hpp"
#include "production/auto_mining.hpp"
#include "production/build_inventory.hpp"
#include "production/resources_manager.hpp"
#include "worker/player_config.hpp"
#include "world/build.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

namespace hexisle {
namespace {

AutoMining* ProductionOf(const Hex& hex) {
    Build* building = hex.build.get();
    return building ? building->GetAbility<AutoMining>() : nullptr;
}

// A hex without a building, or whose building has no AutoMining, counts as not producing, so
// callers need no null checks of their own.
bool IsProducing(const Hex& hex) {
    const AutoMining* production = ProductionOf(hex);
    return production && production->IsMining();
}

}  // namespace

std::string_view NameOf(GuideStep step) noexcept {
    switch (step) {
        case GuideStep::Buy:
            return "buy";
        case GuideStep::Collect:
            return "collect";
        case GuideStep::Done:
            return "done";
    }
    return {};
}

// EnterStep clears the target, so a finished guide also yields an empty line here and the Buy text
// cannot appear for Done.
std::string_view FirstMinuteGuide::shownLine() const {
    if (!_target)
        return {};
    return _step == GuideStep::Collect ? kCollectLine : kBuyHexLine;
}

void FirstMinuteGuide::Start() {
    SettingsStore& store = world().System<SettingsSystem>().store();
    if (store.HasKey(kStepKey)) {
        const std::int32_t stored = store.GetInt(kStepKey);
        // The range check comes before the cast, so a stored 3 or -1 ends the guide instead of
        // becoming a step that the code has no case for.
        _step = stored >= 0 && stored <= static_cast<std::int32_t>(GuideStep::Done)
                    ? static_cast<GuideStep>(stored)
                    : GuideStep::Done;
    } else {
        _step = BoughtHexes() == 0 ? GuideStep::Buy : GuideStep::Done;
    }
    // Going through EnterStep even for a resumed step writes the key at once and takes the bought
    // count as it stands now, so only later purchases complete Buy.
    EnterStep(_step);
    if (_step != GuideStep::Done)
        if (Transform* bouncing = pointer.get())
            Tweens::Of(world())
                .LocalMoveY(*bouncing, bouncing->localPosition().y + kBounceHeight, kBounceSeconds)
                .SetEase(Ease::InOutSine)
                .SetLoops(kEndlessLoops, LoopType::Yoyo);
}

void FirstMinuteGuide::Update() {
    if (_step == GuideStep::Done)
        return;
    // The registry restores the stored states over its start-up; a target chosen before would
    // be a hex on its way to another state.
    if (const HexManager* registry = HexManager::Instance(); !registry || !registry->isInitialized)
        return;
    // Completion is tested before the target is checked, so a stock that falls just as production
    // stops still ends Collect rather than merely causing a new search.
    if (StepDone()) {
        EnterStep(static_cast<GuideStep>(static_cast<std::int32_t>(_step) + 1));
        if (_step == GuideStep::Done)
            return;
    }
    const auto now = static_cast<float>(world().clock().time());
    // A target that stops qualifying is replaced in the same frame, while an empty result waits: a
    // miss at 10.0 s is followed by the next search at 10.5 s.
    if (!TargetHolds() && (_target || now >= _rescanAt)) {
        Retarget();
        _rescanAt = now + kRescanSeconds;
    }
    Show();
}

void FirstMinuteGuide::EnterStep(GuideStep step) {
    _step = step;
    _target = nullptr;
    // Zero lets the next step search at once instead of sitting out the wait left by the previous
    // one.
    _rescanAt = 0.f;
    _boughtAtStep = BoughtHexes();
    world().System<SettingsSystem>().store().SetInt(kStepKey, static_cast<std::int32_t>(step));
    // The bounce loops endlessly, so it has to be killed here once the guide is done.
    if (step == GuideStep::Done && pointer)
        Tweens::Of(world()).KillTarget(pointer->gameObject());
    Show();
}

// Collect compares with the last stock seen, not the first: 3 growing to 5 moves the mark to 5,
// and a drop to 4 then completes the step. This is why the method changes state and should run
// once a frame.
bool FirstMinuteGuide::StepDone() {
    const Hex* pointed = _target.get();
    if (_step == GuideStep::Buy)
        return BoughtHexes() > _boughtAtStep;
    if (!pointed)
        return false;
    const int stock = StockOf(*pointed);
    if (stock < _stockSeen)
        return true;
    _stockSeen = stock;
    return false;
}

bool FirstMinuteGuide::TargetHolds() const {
    const Hex* pointed = _target.get();
    if (!pointed || pointed->hexState != _targetState)
        return false;
    return _step != GuideStep::Collect || IsProducing(*pointed);
}

// State and stock are recorded together with the new target. If the mark of 8 from an earlier hex
// were kept, a new hex holding 2 would look like a collection.
void FirstMinuteGuide::Retarget() {
    Hex* chosen = _step == GuideStep::Buy ? NearestForSale() : NearestProducing();
    _target = chosen;
    if (!chosen)
        return;
    _targetState = chosen->hexState;
    _stockSeen = StockOf(*chosen);
}

template <class Rank>
Hex* FirstMinuteGuide::Nearest(Rank rank) const {
    const HexManager* registry = HexManager::Instance();
    const Transform* from = worker.get();
    if (!registry || !from)
        return nullptr;
    Hex* best = nullptr;
    int bestRank = std::numeric_limits<int>::max();
    float bestDistance = std::numeric_limits<float>::max();
    for (const Ref<Hex>& entry : registry->hexes) {
        Hex* hex = entry.get();
        const std::optional<int> ranked = hex ? rank(*hex) : std::nullopt;
        if (!ranked)
            continue;
        const float distance = glm::distance(hex->transform().position(), from->position());
        // Distance only decides between equal ranks, and a full tie keeps the hex that comes
        // earlier in the registry.
        if (*ranked < bestRank || (*ranked == bestRank && distance < bestDistance)) {
            best = hex;
            bestRank = *ranked;
            bestDistance = distance;
        }
    }
    return best;
}

// A hex the balance pays comes first, then one with a building.
Hex* FirstMinuteGuide::NearestForSale() const {
    const std::int32_t coins = Coins();
    return Nearest([coins](const Hex& hex) -> std::optional<int> {
        if (hex.hexState != HexState::ToBuy)
            return std::nullopt;
        // Ranks run from 0 to 3, with price weighing more than the building. With 100 coins, an
        // empty hex at 80 ranks 1 and beats a hex with a building at 150, which ranks 2.
        return (hex.costPurchase <= coins ? 0 : 2) + (hex.buildType != BuildType::none ? 0 : 1);
    });
}

Hex* FirstMinuteGuide::NearestProducing() const {
    return Nearest([](const Hex& hex) -> std::optional<int> {
        return IsProducing(hex) ? std::optional(0) : std::nullopt;
    });
}

std::int32_t FirstMinuteGuide::Coins() {
    const ResourcesManager* balance = ResourcesManager::Instance();
    return balance ? balance->SoftResource() : 0;
}

int FirstMinuteGuide::StockOf(const Hex& hex) {
    Build* building = hex.build.get();
    const BuildInventory* stock = building ? building->GetAbility<BuildInventory>() : nullptr;
    return stock ? stock->GetResCount(stock->resTypeBuild) : 0;
}

int FirstMinuteGuide::BoughtHexes() {
    const PlayerConfig* config = PlayerConfig::Instance();
    return config ? config->OpenHexes() : 0;
}

void FirstMinuteGuide::Show() const {
    GameObject* shown = marker.get();
    if (!shown)
        return;
    const Hex* pointed = _target.get();
    shown->SetActive(pointed != nullptr);
    if (!pointed)
        return;
    shown->transform().SetPosition(pointed->transform().position() + markerOffset);
    // Show runs every frame while the guide is active, so the text is set only when it differs.
    if (Text* text = line.get(); text && text->text() != shownLine())
        text->SetText(std::string(shownLine()));
}

}  // namespace hexisle
