// The window manager probe through the window's X11 connection.
#include "desktop/platform_sdl/window_manager_probe.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace hexisle {

// Asks the X server's root window whether a window manager has announced itself, and answers true
// when the window is not reached through X11.
bool HasWindowManager(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the structure.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // True here means look up only: an atom nobody has created gives None.
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None)
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    const bool found = status == Success && type == XA_WINDOW && count == 1;
    // Xlib allocated the property's data, so XFree must release it, whatever its type turned out
    // to be.
    if (data)
        XFree(data);
    return found;
}

}  // namespace hexisle
