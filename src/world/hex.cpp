// Hex: the stored upgrade level, the level queries and the editing labels.
#include "world/hex.hpp"

#include <array>
#include <stdexcept>

#include "platform/core/color.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/text.hpp"
#include "world/cost_editor_updater.hpp"
#include "world/hex_roster.hpp"
#include "world/mesh_collider_ability.hpp"

namespace hexisle {
namespace {

// Indexed by the HexType number, so the rows must keep the enum's order. The row for none has zero
// alpha, which makes the tag fully transparent.
constexpr std::array<Color, 7> kHexTypeColors{
    Color{0.f, 0.f, 0.f, 0.f},                   // none
    Color{0.f, 1.f, 0.f, 1.f},                   // State_Farm
    Color{1.f, 0.f, 1.f, 1.f},                   // State_Mines
    Color{0.f, 0.f, 1.f, 1.f},                   // State_Seafood
    Color{1.f, 0.92156863f, 0.015686275f, 1.f},  // State_Gold
    Color{1.f, 1.f, 1.f, 1.f},                   // State_Wood
    Color{0.f, 0.f, 0.f, 1.f},                   // State_Oil
};

constexpr std::array<std::string_view, 4> kBuildTypeTags{"", "GEN", "CONV", "SH"};

}  // namespace

// Hex 12 gets "hex_level_upgrade12". Until registration sets hexId it is 0, so a level read or
// written earlier goes to the key of hex 0.
std::string Hex::LevelUpgradeKey(std::int32_t hexId) {
    return std::string(kLevelUpgradeKey) + std::to_string(hexId);
}

std::int32_t Hex::Level_upgrade() const {
    return world().System<SettingsSystem>().store().GetInt(LevelUpgradeKey(hexId), 0);
}

void Hex::SetLevel_upgrade(std::int32_t level) const {
    world().System<SettingsSystem>().store().SetInt(LevelUpgradeKey(hexId), level);
}

std::int32_t Hex::GetLevelUpgradeMax() const {
    return upgrades ? static_cast<std::int32_t>(upgrades->upgrades.size()) : 0;
}

// Levels count from 0, so a table of three entries is at its maximum from level 2 on. With no
// table the test is 0 >= -1, which holds for an absent save.
bool Hex::IsMaxLevelUpgrade() const {
    return Level_upgrade() >= GetLevelUpgradeMax() - 1;
}

const UpgradeStats& Hex::CurrentUpgrade() const {
    if (!upgrades)
        throw std::out_of_range("Hex without an upgrade table: " + gameObject().ScenePath());
    // The checked at() turns a stored level past the table into an exception; a negative one
    // becomes a huge index in the cast and throws too.
    return upgrades->upgrades.at(static_cast<std::size_t>(Level_upgrade()));
}

float Hex::GetUpTimeConvert() const {
    return CurrentUpgrade().timeConverting;
}
float Hex::GetUpTimeConverting() const {
    return CurrentUpgrade().timeConverting;
}
float Hex::GetUpTimeMining() const {
    return CurrentUpgrade().timeMining;
}
float Hex::GetUpTimeAutoMining() const {
    return CurrentUpgrade().timeAutoMining;
}
std::int32_t Hex::GetUpConvertK() const {
    return CurrentUpgrade().convertK;
}

void Hex::Construct() {
    // Read before the base call, which may change the answer, so that constructing the hex again
    // does not announce it twice.
    const bool firstTime = !IsConstructed();
    Unit<Hex>::Construct();
    if (firstTime)
        world().System<HexRoster>().Announce(*this);
}

void Hex::Destroy() {
    // Runs before the base Destroy, while the hex's abilities can still be walked; handles whose
    // ability has gone are skipped.
    for (const AbilityRef& ability : abilities())
        if (IAbility<Hex>* live = ability.get())
            if (auto* marker = dynamic_cast<MeshColliderAbility*>(&live->AbilityComponent()))
                marker->TakeMarksOut(*this);
    Unit<Hex>::Destroy();
}

void Hex::UpdateEditingLabels() const {
    const CostEditorUpdater* labels = updater.get();
    if (!labels)
        return;
    if (Text* cost = labels->costVisual.get())
        cost->SetText(std::to_string(costPurchase) + "\n" + std::to_string(costBuildPurchase));
    if (Text* tag = labels->buildType.get()) {
        const auto typeIndex = static_cast<std::size_t>(hexType);
        // A type outside the table leaves the tag's colour as it was, while a build type outside
        // its table clears the text. Negative values fail the same comparison, as the cast makes
        // them huge.
        if (typeIndex < kHexTypeColors.size())
            tag->SetColor(kHexTypeColors[typeIndex]);
        const auto buildIndex = static_cast<std::size_t>(buildType);
        tag->SetText(std::string(buildIndex < kBuildTypeTags.size() ? kBuildTypeTags[buildIndex]
                                                                    : std::string_view{}));
    }
}

}  // namespace hexisle
