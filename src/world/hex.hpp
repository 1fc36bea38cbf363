// Hex: one tile of the island, a unit carrying its kind, price, upgrade table and level, state,
// region and building; its behaviour lives in its abilities.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/transform.hpp"
#include "units/unit.hpp"
#include "world/hex_types.hpp"
#include "world/reported_hexes.hpp"
#include "world/upgrade_levels.hpp"

namespace hexisle {

class Build;
class CostEditorUpdater;
class HexCell;
class States;

class Hex : public Unit<Hex> {
  public:
    static constexpr std::string_view kLevelUpgradeKey = "hex_level_upgrade";

    // Designer-set unless noted.
    Prefab fx;  // spawned where the hex stands when its opening animation ends

  private:
    // The state machine's list of reported neighbours, kept beside the state: every contact of
    // the neighbour trigger reads the state and appends here, and the machine is not visited.
    // Declared before the state, so the list's count, which every append reads, ends where the
    // state begins and both come in one line.
    ReportedHexes _reportedHexes;

  public:
    // Set at registration: index in the registry, key of its saves. Named `id` in the game's
    // design, which would hide Object::id(), the engine's handle id that Ref<Hex> relies on.
    std::int32_t hexId = 0;
    HexState hexState = HexState::Hided;  // the starting state; from start-up on, the current one
    HexType hexType = HexType::none;      // none: inert, the state machine ignores the hex
    BuildType buildType = BuildType::none;
    Ref<States> myState;  // written by the region at creation
    float timePurchase = 3.f;
    std::int32_t costPurchase = 5;
    std::int32_t costBuildPurchase = 5;
    std::shared_ptr<const UpgradeLevels> upgrades;
    std::int32_t currentLevel = 0;  // production level; nothing in the game changes it
    Ref<Build> build;               // set once, when the building is raised
    Ref<HexCell> parentCell;
    Ref<Transform> forProps;
    Ref<Transform> forRoads;
    Ref<CostEditorUpdater> updater;
    Ref<GameObject> TutorialHand;

    // The bought building upgrade level, kept under "hex_level_upgrade" + hexId; absent reads 0.
    [[nodiscard]] std::int32_t Level_upgrade() const;
    // Written to the settings store at once.
    void SetLevel_upgrade(std::int32_t level) const;
    [[nodiscard]] static std::string LevelUpgradeKey(std::int32_t hexId);

    [[nodiscard]] std::int32_t GetLevelUpgradeMax() const;
    // True at the last entry of the table, and at once for an empty table.
    [[nodiscard]] bool IsMaxLevelUpgrade() const;
    // Values of the entry at Level_upgrade; a level outside the table is a designer error and
    // throws std::out_of_range.
    [[nodiscard]] float GetUpTimeConvert() const;
    [[nodiscard]] float GetUpTimeConverting() const;
    [[nodiscard]] float GetUpTimeMining() const;
    [[nodiscard]] float GetUpTimeAutoMining() const;
    [[nodiscard]] std::int32_t GetUpConvertK() const;

    // The editing labels on `updater`: prices, and the building tag coloured by hex type. Only
    // the editing side calls it; during play a hex does nothing per frame.
    void UpdateEditingLabels() const;

    // Announces the hex to the world's roster, which the registry searches at start-up.
    void Construct() override;
    // Takes the marks of its colliders out, so no contact finds a destroyed hex.
    void Destroy() override;

  private:
    friend class HexManager;
    friend class CheckStateAbility;
    friend class HexTriggerEnterAbility;

    [[nodiscard]] const UpgradeStats& CurrentUpgrade() const;

    // The registry that holds this hex, so that registering it again is refused without a search.
    ObjectId _registeredIn;
};

}  // namespace hexisle
