// Window placement: the size, position and full-screen state the player left, kept in the
// settings store, and where the next window opens.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "desktop/platform_sdl/sdl_window.hpp"

namespace hexisle {

class SettingsStore;

// Our keys, beside the game's own.
inline constexpr std::string_view kWindowXKey = "window_x";
inline constexpr std::string_view kWindowYKey = "window_y";
inline constexpr std::string_view kWindowWidthKey = "window_width";
inline constexpr std::string_view kWindowHeightKey = "window_height";
inline constexpr std::string_view kWindowFullScreenKey = "window_fullscreen";

struct StoredWindow {
    WindowRect rect;  // as it is or was before full screen
    bool fullScreen = false;
    friend bool operator==(const StoredWindow&, const StoredWindow&) = default;
};

// None unless a positive width and height are stored.
[[nodiscard]] std::optional<StoredWindow> ReadStoredWindow(const SettingsStore& store);
// Writes only what changed, so a window at rest costs no store transaction.
void WriteStoredWindow(SettingsStore& store, const StoredWindow& window);

struct WindowPlacement {
    glm::ivec2 size{0};
    std::optional<glm::ivec2> position = std::nullopt;  // none: centred
    bool fullScreen = false;
};

// An asked size wins, windowed and centred; else the stored window where the whole of it lies
// on one of `displays` (its full-screen state in any case); else `fallback`, centred.
[[nodiscard]] WindowPlacement PlaceWindow(std::optional<glm::ivec2> askedSize,
                                          const std::optional<StoredWindow>& stored,
                                          std::span<const WindowRect> displays,
                                          glm::ivec2 fallback);

}  // namespace hexisle
