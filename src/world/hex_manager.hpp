// HexManager: the registry of all hexes; numbers them, brings each into its saved or starting
// state over a four-frame start-up, answers counts of open hexes and gives building sites.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "frame/singleton.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "world/build_empty_config.hpp"
#include "world/hex.hpp"

namespace hexisle {

class SaveHexes;
class States;

// Contract:
// - Start-up (started before the manager's first frame), one frame apart: collect the active
//   hexes below the manager in hierarchy order; register them (ids 0, 1, 2... in that order) and
//   drop saved entries of other ids; restore each from its save or its scene state; then set
//   isInitialized, open the Close neighbours of Open hexes and make a silent refund check.
// - Until isInitialized, state entries do not open neighbours and contacts of open hexes wait.
// - The registry does not change after start-up.
class HexManager : public Singleton<HexManager> {
  public:
    static constexpr std::string_view kClassName = "HexManager";
    static constexpr std::string_view kRegistred = "HexManager: Registred";
    static constexpr std::string_view kChangeStates = "HexManager: ChangeStates";
    static constexpr std::string_view kInitialized = "HexManager: Initialized";
    static constexpr std::string_view kHexOpened = "HexManager: HexOpened";
    static constexpr std::string_view kNoBuildEmptyIcon = "Not have icon for buildEmpty!";

    std::vector<Ref<Hex>> hexes;  // a hex's id is its index here
    bool isInitialized = false;
    // Designer-set.
    std::vector<Ref<States>> _states;  // not read by the game
    std::shared_ptr<const HexBuildEmptyConfig> _buildEmptyConfig;
    // Injected.
    Ref<SaveHexes> _savesHexes;

    void RegisterHex(Hex& hex);
    [[nodiscard]] bool IsRegistered(const Hex& hex) const;
    void UnRegisterHex(Hex& hex);
    void InitializeSaveHex(Hex& hex);
    void OpenHexes(Hex& hex);
    // Hexes that are Open or Construct.
    [[nodiscard]] int GetOpenHexCount() const;
    // Hexes exactly Open (bought, building not paid), in registry order; logs their number.
    [[nodiscard]] std::vector<Ref<Hex>> GetOpenBuildHexes() const;
    // The first site matching the hex's building and hex types; none (empty) logs an error.
    [[nodiscard]] Prefab GetBuildEmptyTemplate(const Hex& hex) const;

    void DeclareInjections(Injections& injections) override;
    void Start() override;

  private:
    Routine InitializeHexes();
};

}  // namespace hexisle
