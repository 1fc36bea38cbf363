// Whether a window manager runs on the window's display, for a full screen it can honour.
#pragma once

struct SDL_Window;

namespace hexisle {

// On X11: whether the root window names a running manager (_NET_SUPPORTING_WM_CHECK); without
// one a full-screen request changes nothing but SDL's idea of the size. Other video systems
// always place windows themselves: true.
[[nodiscard]] bool HasWindowManager(SDL_Window* window);

}  // namespace hexisle
