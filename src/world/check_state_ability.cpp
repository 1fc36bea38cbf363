// CheckStateAbility: the entry effects of each hex state, the opening animation and its end,
// the building site and the building.
#include "world/check_state_ability.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/physics/collider.hpp"
#include "platform/scene/component_class.hpp"
#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"
#include "world/build.hpp"
#include "world/build_manager.hpp"
#include "world/hex_cost_text.hpp"
#include "world/hex_manager.hpp"
#include "world/hex_registry_validator.hpp"
#include "world/instantiate_under.hpp"
#include "world/save_hexes.hpp"
#include "world/states.hpp"

namespace hexisle {
namespace {

// Keep leaves a part as the previous state left it, which is different from switching it off.
enum class Switch : std::uint8_t { Keep, On, Off };

// The table below fills these fields by position, so their order is the order of its columns;
// moving one field without its column would switch the wrong parts.
struct EntrySwitches {
    Switch colTrigger;
    Switch meshWall;
    Switch props;
    Switch visualSale;
    Switch visual;
    Switch hiddenVisual;
    Switch openedVisual;
    Switch buildHolder;
};

using enum Switch;
// Indexed by HexState number.
constexpr std::array<EntrySwitches, 5> kEntrySwitches{{
    {Off, On, Off, Off, Off, On, Off, Off},    // Hided
    {Off, On, Off, Off, Off, Off, On, Off},    // Close
    {On, Off, Off, On, Off, Off, On, Off},     // ToBuy
    {On, Off, Keep, Off, On, Off, Off, Keep},  // Open
    {On, Off, On, Off, On, Off, Keep, On},     // Construct
}};

// Both looks of a hidden hex end at this height, the hidden one by a tween and the revealed one by
// direct placement.
constexpr float kHiddenY = -0.825f;
constexpr float kHideSeconds = 0.1f;
constexpr glm::vec3 kHiddenScale{1.1f, 1.f, 1.1f};
constexpr float kRevealedY = 0.5f;
constexpr float kRevealSeconds = 0.5f;
constexpr float kForSaleJumpHeight = 0.5f;
constexpr float kForSaleJumpSeconds = 0.2f;
constexpr float kOpenJumpHeight = 5.f;
constexpr float kOpenSeconds = 0.33f;
// A full turn ends at the rotation it started from, so nothing has to be turned back after the
// landing.
constexpr glm::vec3 kOpenTurnDegrees{0.f, 0.f, 360.f};
constexpr glm::vec3 kOpenSquashScale{0.5f, 0.25f, 0.5f};
// Used twice: for the squash at the start of the opening jump and for the return to normal size
// after it.
constexpr float kSquashSeconds = 0.1f;
constexpr float kShakeSeconds = 0.2f;
constexpr glm::vec3 kShakeStrength{0.1f, 0.f, 0.1f};
constexpr int kShakeVibrato = 15;
constexpr float kShakeRandomness = 90.f;

void Apply(Switch change, const Ref<GameObject>& part) {
    if (change == Keep)
        return;
    if (GameObject* object = part.get())
        object->SetActive(change == On);
}

void SetActive(const Ref<Transform>& part, bool active) {
    if (Transform* transform = part.get())
        transform->gameObject().SetActive(active);
}

void ShowFinishedBuilding(Build& build) {
    SetActive(build.visualSite, false);
    SetActive(build.visual, true);
}

}  // namespace

void CheckStateAbility::Initialize() {
    _costHex = GetAbility<HexCostText>();
    CreateBuildEmpty();
}

// The order matters. The new state is stored first because the site check reads it from the hex.
// The building is raised before the entry effects, since EnterOpen and EnterConstruct look for it
// on the hex to show it. Saving comes last, once the entry is done. A hex of type none ignores the
// call altogether.
void CheckStateAbility::ChangeState(HexState state) {
    Hex& hex = *unit();
    if (hex.hexType == HexType::none)
        return;
    hex.hexState = state;
    CheckBuildEmpty();
    if (IsBought(state) && hex.buildType != BuildType::none)
        CreateBuild();
    ApplyEntryEffects(state);
    // A hex not registered yet has no entry under its id; the registry restores it later.
    const HexManager* registry = HexManager::Instance();
    if (SaveHexes* saves = SaveHexes::Instance();
        saves && (!registry || registry->IsRegistered(hex)))
        saves->SaveHex(hex.hexId);
#ifndef NDEBUG
    if (registry)
        HexRegistryValidator(*registry).ValidateHex(hex);
#endif
}

void CheckStateAbility::ApplyEntryEffects(HexState state) {
    const auto index = static_cast<std::size_t>(state);
    // Guards the table against a state number beyond its five rows; such a state gets no switches
    // and no entry effect.
    if (index >= kEntrySwitches.size())
        return;
    // The switches run before the entry method, so its animation works on parts already in their
    // new visibility. On Open, props and the building holder are Keep: coming from ToBuy they stay
    // off during the jump, until ReturnToNormal switches them on.
    const EntrySwitches& switches = kEntrySwitches[index];
    Apply(switches.colTrigger, _colTrigger);
    Apply(switches.meshWall, _meshWall);
    Apply(switches.props, _props);
    Apply(switches.visualSale, _visualSale);
    Apply(switches.visual, _visual);
    Apply(switches.hiddenVisual, _hiddenVisual);
    Apply(switches.openedVisual, _openedVisual);
    if (switches.buildHolder != Keep && _buildTransform)
        SetActive(_buildTransform, switches.buildHolder == On);
    switch (state) {
        case HexState::Hided:
            EnterHided();
            break;
        case HexState::Close:
            EnterClose();
            break;
        case HexState::ToBuy:
            EnterToBuy();
            break;
        case HexState::Open:
            EnterOpen();
            break;
        case HexState::Construct:
            EnterConstruct();
            break;
    }
}

void CheckStateAbility::EnterHided() {
    const Tweens tweens = Tweens::Of(world());
    GameObject* hidden = _hiddenVisual.get();
    // New tweens move nothing before the next advance, so one reading serves both parts.
    const std::optional<glm::vec3> hiddenAt =
        hidden ? std::optional(hidden->transform().position()) : std::nullopt;
    if (hidden) {
        Transform& t = hidden->transform();
        tweens.Scale(t, kHiddenScale, kHideSeconds);
        // Only this entry moves the hidden look, and always to the same height: a look that is
        // there already (every hidden hex at start-up) would be moved onto itself.
        if (hiddenAt->y != kHiddenY)
            tweens.Move(t, {hiddenAt->x, kHiddenY, hiddenAt->z}, kHideSeconds);
    }
    // The revealed look is switched off before its animation could show: it is put where the
    // animation would leave it. A tween of an earlier entry still running on it writes after
    // this, as it would have after the animation ended, and nothing in the game asks a hidden hex
    // for another state within the animation's tenth of a second.
    if (GameObject* opened = _openedVisual.get()) {
        Transform& t = opened->transform();
        // Without a hidden look the revealed one keeps its own x and z and changes just its
        // height.
        const glm::vec3 at = hiddenAt ? *hiddenAt : t.position();
        t.SetLocalScale(kHiddenScale);
        t.SetPosition({at.x, kHiddenY, at.z});
    }
    ToggleHexTrigger();
}

// The revealed look grows or shrinks to full size and rises over half a second. After Hided it
// goes from scale 1.1 and height -0.825 to scale 1 and height 0.5, above the spot where the hidden
// look lies.
void CheckStateAbility::EnterClose() {
    if (GameObject* opened = _openedVisual.get()) {
        const Tweens tweens = Tweens::Of(world());
        const glm::vec3 at =
            _hiddenVisual ? _hiddenVisual->transform().position() : opened->transform().position();
        tweens.Scale(opened->transform(), glm::vec3(1.f), kRevealSeconds);
        tweens.Move(opened->transform(), {at.x, kRevealedY, at.z}, kRevealSeconds);
    }
    ToggleHexTrigger();
}

// The hop needs both the revealed look and the sale look, whose position is its landing point; if
// either is missing, just the trigger is re-armed.
void CheckStateAbility::EnterToBuy() {
    if (GameObject* opened = _openedVisual.get(); opened && _visualSale)
        Tweens::Of(world()).Jump(opened->transform(), _visualSale->transform().position(),
                                 kForSaleJumpHeight, 1, kForSaleJumpSeconds);
    ToggleHexTrigger();
}

// Jump, turn and squash run together: the squash is over after 0.1 s, the other two after 0.33 s.
// The ground therefore stays squashed until the landing. The region check and the trigger re-arm
// are left to ReturnToNormal, unlike in the other entries, which re-arm at once.
void CheckStateAbility::EnterOpen() {
    if (GameObject* ground = _visual.get()) {
        const Tweens tweens = Tweens::Of(world());
        Transform& t = ground->transform();
        const glm::vec3 landing = _visualSale ? _visualSale->transform().position() : t.position();
        // The callback holds a reference that it checks again on landing, because this component
        // may be gone before the jump ends.
        const Ref<CheckStateAbility> self(this);
        tweens.Jump(t, landing, kOpenJumpHeight, 1, kOpenSeconds).OnComplete([self] {
            if (CheckStateAbility* machine = self.get())
                machine->ReturnToNormal();
        });
        tweens.LocalRotate(t, kOpenTurnDegrees, kOpenSeconds, RotateMode::FullTurn)
            .SetEase(Ease::Linear);
        tweens.Scale(t, kOpenSquashScale, kSquashSeconds);
    }
    // The finished look is chosen already here, so it is ready when the landing switches the
    // holder on.
    if (Build* building = unit()->build.get())
        ShowFinishedBuilding(*building);
}

// There is no jump to wait for, so the shake, the region check and the re-arm happen at once.
// Production starts from this entry and not from Open.
void CheckStateAbility::EnterConstruct() {
    ShakeBuildHolder();
    CheckRegionComplete();
    ToggleHexTrigger();
    if (Build* building = unit()->build.get()) {
        ShowFinishedBuilding(*building);
        building->PlayBuild();
    }
}

// Second half of the opening, run when the jump lands: the ground regains its size, props and
// building holder appear, and the region is asked whether it is complete.
void CheckStateAbility::ReturnToNormal() {
    if (GameObject* ground = _visual.get())
        Tweens::Of(world()).Scale(ground->transform(), glm::vec3(1.f), kSquashSeconds);
    Apply(On, _props);
    SetActive(_buildTransform, true);
    ShakeBuildHolder();
    // The effect is optional; it is placed at this object's own position and rotation, not at the
    // jumping ground's.
    if (const Prefab& effect = unit()->fx; !effect.IsEmpty())
        world().Instantiate(effect, transform().position(), transform().rotation());
    CheckRegionComplete();
    ToggleHexTrigger();
}

void CheckStateAbility::ShakeBuildHolder() {
    if (Transform* holder = _buildTransform.get())
        Tweens::Of(world()).ShakeScale(*holder, kShakeSeconds, kShakeStrength, kShakeVibrato,
                                       kShakeRandomness, true);
}

void CheckStateAbility::CheckRegionComplete() {
    if (States* region = unit()->myState.get())
        region->CheckComplete();
}

void CheckStateAbility::ToggleHexTrigger() {
    GameObject* trigger = _colHexTrigger.get();
    if (!trigger)
        return;
    // What a re-arm is for, fresh enters at the next step, comes from switching the colliders
    // alone, without taking every component of the object through its switch off and on (that
    // was most of a start-up's state entries). An object that is off, or has parts below it
    // whose colliders would re-arm too, takes the full switch.
    if (trigger->activeInHierarchy() && trigger->transform().children().empty()) {
        const auto& classes = trigger->componentClasses();
        // The two lists run in parallel: entry i of the classes describes component i, which is
        // what lets the cast tell whether it is a collider.
        for (std::size_t i = 0; i < classes.size(); ++i) {
            Collider* collider = classes[i]->Cast<Collider>(*trigger->components()[i]);
            // A collider that was already disabled is left alone; switching it off and on would
            // end with it enabled.
            if (collider && collider->enabled()) {
                collider->SetEnabled(false);
                collider->SetEnabled(true);
            }
        }
        return;
    }
    trigger->SetActive(false);
    trigger->SetActive(true);
}

// The site shows only on an unbought hex that has a building type and lies in an opened region; a
// hex without a region hides it. The answer depends on the stored state, so ChangeState calls this
// after setting it.
void CheckStateAbility::CheckBuildEmpty() {
    GameObject* holder = _visualBuildEmpty.get();
    if (!holder)
        return;
    const Hex& hex = *unit();
    const States* region = hex.myState.get();
    holder->SetActive(hex.buildType != BuildType::none && !IsBought(hex.hexState) && region &&
                      region->opened);
}

// Places the site once, at initialization, under the holder that CheckBuildEmpty shows and hides.
// Later state changes reuse it instead of creating another.
void CheckStateAbility::CreateBuildEmpty() {
    const Hex& hex = *unit();
    if (hex.buildType == BuildType::none || !_visualBuildEmpty)
        return;
    const HexManager* registry = HexManager::Instance();
    if (!registry)
        return;
    if (const Prefab site = registry->GetBuildEmptyTemplate(hex); !site.IsEmpty())
        _buildEmpty = InstantiateUnder(world(), site, _visualBuildEmpty->transform());
}

void CheckStateAbility::CreateBuild() {
    Hex& hex = *unit();
    // Makes the call repeatable: a hex that goes through Open and then Construct keeps the
    // building raised the first time.
    if (hex.build || hex.buildType == BuildType::none)
        return;
    BuildManager* builds = BuildManager::Instance();
    if (!builds)
        return;
    const Prefab buildTemplate = builds->GetBuildTemplate(hex);
    if (buildTemplate.IsEmpty() || !_buildTransform)
        return;
    GameObject& raised = InstantiateUnder(world(), buildTemplate, *_buildTransform);
    if (Build* building = raised.GetComponent<Build>()) {
        // Links both ways: the entry effects reach the building through the hex, and the building
        // knows the hex it stands on.
        hex.build = building;
        building->hex = hex;
    }
}

// Records the type without raising or replacing anything. A hex with no building yet gets one of
// this type at its next change to a bought state.
void CheckStateAbility::ChangeBuild(BuildType kitBuildType) {
    unit()->buildType = kitBuildType;
}

// A view into the hex's own list, not a copy, so it should not be kept across AddReportedHex,
// which may move the entries. Without a hex it is empty.
std::span<const Ref<Hex>> CheckStateAbility::hexes() const noexcept {
    const Hex* hex = unit();
    return hex ? std::span<const Ref<Hex>>(hex->_reportedHexes.begin(), hex->_reportedHexes.size())
               : std::span<const Ref<Hex>>();
}

void CheckStateAbility::AddReportedHex(const Ref<Hex>& hex) {
    if (Hex* own = unit())
        own->_reportedHexes.push_back(hex);
}

void CheckStateAbility::OpenHexes() {
    const Hex& own = *unit();
    if (own.hexType == HexType::none)
        return;
    // A registry that is still initializing blocks the opening; having no registry at all does
    // not.
    if (const HexManager* registry = HexManager::Instance(); registry && !registry->isInitialized)
        return;
    const ReportedHexes& reported = own._reportedHexes;
    for (std::size_t i = 0; i < reported.size(); ++i) {
        Hex* neighbour = reported[i].get();
        // Neighbours in any state but Close are passed over, so a hex already for sale or bought
        // is not opened again, and a hidden one stays hidden.
        if (!neighbour || neighbour->hexState != HexState::Close)
            continue;
        // The neighbour's own machine makes the change, so it gets the full entry: switches,
        // animation, building and save.
        if (auto* machine = neighbour->GetAbility<CheckStateAbility>())
            machine->ChangeState(HexState::Open);
    }
}

}  // namespace hexisle
