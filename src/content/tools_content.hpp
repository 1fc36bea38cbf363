// The development tools on the game scene's canvas: the frame-rate and resolution readouts and
// the cheats button with its panel.
#pragma once

#include <string_view>

namespace hexisle {

class GameObject;

inline constexpr std::string_view kFpsLabelName = "FPScount";
inline constexpr std::string_view kResolutionLabelName = "DynamicResolution";
inline constexpr std::string_view kKeysLabelName = "KeyHints";
inline constexpr std::string_view kCheatsButtonName = "CheatsButton";
inline constexpr std::string_view kCheatsPanelName = "CheatsPanel";
inline constexpr std::string_view kAddMoneyButtonName = "AddMoney";
inline constexpr std::string_view kSpeedUpButtonName = "SpeedUp";
inline constexpr std::string_view kSpeedDefaultButtonName = "SpeedDefault";

// Without cheats the button and its panel switch themselves off when the scene wakes.
void AddTools(GameObject& canvas, bool cheatsEnabled);

}  // namespace hexisle
