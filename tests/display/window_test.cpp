// The window on a display without a window manager: full screen on F11 and back, and the window
// placed where the player left it after a restart.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/desktop_session.hpp"
#include "desktop/window_placement.hpp"
#include "desktop/window_run.hpp"
#include "display/fixture/test_display.hpp"
#include "platform/display/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/spawn_process_launcher.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {
namespace {

// Lets the window's events in, as a frame would.
void Settle(DesktopSession& session) {
    // The X server answers in its own time, so one pump could miss the reply. Ten turns of 10 ms
    // give it about a tenth of a second.
    for (int turn = 0; turn < 10; ++turn) {
        (void)session.PumpEvents();
        SDL_Delay(10);
    }
}

// Only queues the request; the window's loop acts on it when it next reads its events, and so ends
// in the ordinary way.
void Close() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

// Sends the key press through SDL's queue, addressed to the session's window, then settles so that
// the caller can check the new geometry at once. No key release follows.
void PressF11(DesktopSession& session) {
    SDL_Event press{};
    press.type = SDL_KEYDOWN;
    press.key.keysym.sym = SDLK_F11;
    press.key.windowID = SDL_GetWindowID(session.window().handle());
    SDL_PushEvent(&press);
    Settle(session);
}

// The session is built directly, without the window's loop, so events are handled only when the
// test settles.
TEST(Window, F11FillsTheDisplayAndASecondF11RestoresTheWindow) {
    World world;
    DesktopSession session(world, {.width = 1280, .height = 720});
    Settle(session);
    SDL_Window* window = session.window().handle();
    // Holds position as well as size, and the second F11 has to bring both back.
    const WindowRect before = XGeometry(window);
    ASSERT_EQ(before.size, glm::ivec2(1280, 720));
    EXPECT_NE(dynamic_cast<SpawnProcessLauncher*>(&world.System<UrlOpener>().launcher()), nullptr)
        << "a window on a display opens addresses for real";

    PressF11(session);
    EXPECT_TRUE(session.window().fullScreen());
    EXPECT_EQ(XGeometry(window), (WindowRect{{0, 0}, {kDisplayWidth, kDisplayHeight}}));
    // A reference to the world's own screen, so the checks after the second F11 read its updated
    // size through it.
    const Screen& screen = world.System<Screen>();
    EXPECT_EQ(glm::ivec2(screen.surfaceWidth(), screen.surfaceHeight()), XGeometry(window).size)
        << "the frame is drawn at the window's real size";

    PressF11(session);
    EXPECT_FALSE(session.window().fullScreen());
    EXPECT_EQ(XGeometry(window), before);
    EXPECT_EQ(glm::ivec2(screen.surfaceWidth(), screen.surfaceHeight()), before.size);
}

// A store file in a private folder, opened afresh for each start as the program would.
class StoredWorld {
  public:
    // The process ID keeps test programs running side by side out of each other's folder. Clearing
    // it first matters because IDs are reused and an earlier run may have left a store behind.
    StoredWorld()
        : folder_(std::filesystem::temp_directory_path() /
                  ("hexisle_window_" + std::to_string(getpid()))) {
        std::filesystem::remove_all(folder_);
    }
    ~StoredWorld() { std::filesystem::remove_all(folder_); }
    // A copy would share the folder, and the first of the two destroyed would delete it under the
    // other.
    StoredWorld(const StoredWorld&) = delete;
    StoredWorld& operator=(const StoredWorld&) = delete;

    // Opens a window on a fresh world over the store and runs `turn` at each turn of the
    // window's loop until the window closes.
    void Run(const std::function<void(DesktopSession&, int turn)>& turn) {
        // The world lives only for this call, so nothing but the store's file carries over from
        // one run to the next.
        World world;
        // The store has to be in place before the window is opened, or the placement would not be
        // read from this file.
        world.System<SettingsSystem>().Replace(SettingsStore::Open(folder_ / "settings.db"));
        WindowOptions options;
        int turns = 0;
        options.eachLoop = [&](DesktopSession& session) { turn(session, turns++); };
        EXPECT_EQ(RunWindow(world, options), 0);
    }

  private:
    std::filesystem::path folder_;
};

// Two runs share one folder: the first moves the window and closes, the second only looks at where
// it opened. Each case has its own stored world, whose destructor empties the folder before the
// next case starts.
TEST(Window, OpensWhereThePlayerLeftItAfterARestart) {
    struct Case {
        const char* what;
        bool fullScreen;
    };
    for (const Case& c : {Case{"windowed", false}, Case{"full screen", true}}) {
        SCOPED_TRACE(c.what);
        StoredWorld stored;
        const WindowRect left{{100, 80}, {900, 500}};
        stored.Run([&](DesktopSession& session, int turn) {
            SDL_Window* window = session.window().handle();
            // The steps sit several turns apart, at 2, 10 and 20, so the display's replies can
            // arrive before the next step depends on them.
            if (turn == 2) {
                SDL_SetWindowSize(window, left.size.x, left.size.y);
                SDL_SetWindowPosition(window, left.position.x, left.position.y);
            }
            if (turn == 10) {
                // A failure here returns from the callback only. Later turns still run, so turn 20
                // still closes the window and the loop does not hang.
                ASSERT_EQ(XGeometry(window), left);
                // Full screen comes after the move, so the store must keep the windowed rectangle
                // and not the one that fills the display.
                if (c.fullScreen)
                    PressF11(session);
            }
            if (turn == 20)
                Close();
        });

        // Declared outside the callback because the session is gone once the run returns; the
        // values have to be taken while the window is open.
        WindowRect shown;
        bool fullScreen = false;
        WindowRect windowed;
        stored.Run([&](DesktopSession& session, int turn) {
            if (turn == 5) {
                shown = XGeometry(session.window().handle());
                fullScreen = session.window().fullScreen();
                windowed = session.window().windowedRect();
                Close();
            }
        });
        EXPECT_EQ(fullScreen, c.fullScreen);
        // Holds in both cases: a window that opens full screen must still know which rectangle to
        // go back to.
        EXPECT_EQ(windowed, left);
        const WindowRect display{{0, 0}, {kDisplayWidth, kDisplayHeight}};
        EXPECT_EQ(shown, c.fullScreen ? display : left);
    }
}

}  // namespace
}  // namespace hexisle
