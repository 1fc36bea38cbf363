// The interface canvas: the coin tab with the coin label, a tab per resource kind, the haptics
// switch and the floating joystick's area; and the holder of the floating "+N" texts.
#pragma once

#include <string_view>
#include <vector>

#include "content/island_data.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Button;
class Image;
class TabRes;
class Text;
class World;

inline constexpr std::string_view kCanvasName = "Canvas";
inline constexpr std::string_view kCoinTabName = "CoinTab";
inline constexpr std::string_view kCoinLabelName = "Label";
inline constexpr std::string_view kTabsName = "Tabs";
inline constexpr std::string_view kJoystickName = "Joystick";
inline constexpr std::string_view kHapticsButtonName = "HapticsButton";
inline constexpr std::string_view kTextFxName = "TextFx";

struct InterfaceParts {
    std::vector<Ref<TabRes>> tabs;  // the coin tab first
    Ref<Text> coinLabel;
    Ref<Button> hapticsButton;
    Ref<Image> hapticsImage;
};

// Tabs for Coin and for each resource kind the island has a piece for.
InterfaceParts AddInterface(World& world, const IslandData& island);
void AddFloatingTextHolder(World& world, Prefab floatingText);

}  // namespace hexisle
