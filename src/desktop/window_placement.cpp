// Window placement: the stored keys and the fit on the displays.
#include "desktop/window_placement.hpp"

#include <algorithm>

#include "platform/settings/settings_store.hpp"

namespace hexisle {
namespace {

// The edges are inclusive, so a window that exactly fills a display counts as inside. Both
// rectangles must be in the same desktop coordinates, since a display's origin need not be zero.
bool Contains(const WindowRect& outer, const WindowRect& inner) {
    return inner.position.x >= outer.position.x && inner.position.y >= outer.position.y &&
           inner.position.x + inner.size.x <= outer.position.x + outer.size.x &&
           inner.position.y + inner.size.y <= outer.position.y + outer.size.y;
}

// The key is checked first, so a key that is missing gets written even when GetInt already returns
// the wanted value for it.
void WriteIfChanged(SettingsStore& store, std::string_view key, int value) {
    if (!store.HasKey(key) || store.GetInt(key) != value)
        store.SetInt(key, value);
}

}  // namespace

std::optional<StoredWindow> ReadStoredWindow(const SettingsStore& store) {
    StoredWindow window;
    window.rect.size = {store.GetInt(kWindowWidthKey), store.GetInt(kWindowHeightKey)};
    // The size alone tells whether a window was stored: zero is a valid x or y, but never a valid
    // width or height.
    if (window.rect.size.x <= 0 || window.rect.size.y <= 0)
        return std::nullopt;
    window.rect.position = {store.GetInt(kWindowXKey), store.GetInt(kWindowYKey)};
    window.fullScreen = store.GetInt(kWindowFullScreenKey) != 0;
    return window;
}

void WriteStoredWindow(SettingsStore& store, const StoredWindow& window) {
    WriteIfChanged(store, kWindowXKey, window.rect.position.x);
    WriteIfChanged(store, kWindowYKey, window.rect.position.y);
    WriteIfChanged(store, kWindowWidthKey, window.rect.size.x);
    WriteIfChanged(store, kWindowHeightKey, window.rect.size.y);
    WriteIfChanged(store, kWindowFullScreenKey, window.fullScreen ? 1 : 0);
}

WindowPlacement PlaceWindow(std::optional<glm::ivec2> askedSize,
                            const std::optional<StoredWindow>& stored,
                            std::span<const WindowRect> displays, glm::ivec2 fallback) {
    if (askedSize)
        return {*askedSize, std::nullopt, false};
    if (!stored)
        return {fallback, std::nullopt, false};
    // One display must hold the whole window. On a 1920-wide display at x 0, a 1280-wide window at
    // x 1000 ends at 2280 and does not fit. An empty display list fits nothing.
    const bool fits = std::any_of(displays.begin(), displays.end(), [&](const WindowRect& display) {
        return Contains(display, stored->rect);
    });
    if (fits)
        return {stored->rect.size, stored->rect.position, stored->fullScreen};
    return {fallback, std::nullopt, stored->fullScreen};
}

}  // namespace hexisle
