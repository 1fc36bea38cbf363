// The game rests while its window is hidden or minimised: no frame is drawn, the game's clock
// stands and the loop waits for events; shown again it goes on from where it was.
#include <chrono>
#include <functional>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "desktop/desktop_session.hpp"
#include "desktop/window_run.hpp"
#include "display/fixture/test_display.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// The window's ID ties the event to that window, as it would be for a real one. SDL copies the
// event into its queue, so the local may go out of scope before the loop reads it.
void PushWindowEvent(SDL_Window* window, SDL_WindowEventID what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&event);
}

// Frame count and game time taken at the same instant, so two moments show whether either moved in
// between.
struct Moment {
    long frames = 0;
    double gameSeconds = 0.0;
};

Moment Now(World& world, DesktopSession& session) {
    return {session.framesPresented(), world.clock().time()};
}

// The test runs inside the window's own loop: the callback steps through the phases and samples a
// moment at each change, and the checks follow once the loop has ended. The callback holds the
// locals by reference, which works because the loop ends before they go out of scope.
TEST(Rest, AHiddenOrMinimisedWindowDrawsNothingAndStopsTheGameClock) {
    struct Case {
        const char* what;
        std::function<void(SDL_Window*)> hide;
        std::function<void(SDL_Window*)> show;
    };
    const Case cases[] = {
        {"hidden", SDL_HideWindow, SDL_ShowWindow},
        // No window manager here to minimise for real: its events are what the game sees.
        {"minimised", [](SDL_Window* w) { PushWindowEvent(w, SDL_WINDOWEVENT_MINIMIZED); },
         [](SDL_Window* w) { PushWindowEvent(w, SDL_WINDOWEVENT_RESTORED); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        using Clock = std::chrono::steady_clock;
        World world;
        Moment hidden;
        Moment shown;
        Moment back;
        // Real time, because the game clock is expected to stand still while hidden and could not
        // end that phase.
        Clock::time_point hiddenAt;
        int hiddenTurns = 0;
        enum class Phase { Playing, Hidden, Back, Done } phase = Phase::Playing;
        WindowOptions options;
        options.eachLoop = [&](DesktopSession& session) {
            SDL_Window* window = session.window().handle();
            switch (phase) {
                case Phase::Playing:
                    // Waits for ten frames so that the window is known to be drawing before it is
                    // hidden.
                    if (session.framesPresented() >= 10) {
                        hidden = Now(world, session);
                        hiddenAt = Clock::now();
                        c.hide(window);
                        phase = Phase::Hidden;
                    }
                    break;
                case Phase::Hidden:
                    // Counts how often the loop wakes while hidden. It still has to wake now and
                    // then, or the check below would never see the second pass.
                    ++hiddenTurns;
                    if (Clock::now() - hiddenAt > std::chrono::seconds(1)) {
                        // Sampled before the window is shown, so that frames drawn after it
                        // returns are not counted as hidden ones.
                        shown = Now(world, session);
                        c.show(window);
                        phase = Phase::Back;
                    }
                    break;
                case Phase::Back:
                    // Five new frames prove that drawing has started again, not just that the loop
                    // is turning.
                    if (session.framesPresented() >= shown.frames + 5) {
                        back = Now(world, session);
                        world.Quit();
                        phase = Phase::Done;
                    }
                    break;
                case Phase::Done:
                    break;
            }
        };
        ASSERT_EQ(RunWindow(world, options), 0);
        // Had the loop ended early, the moments would still hold zeros and the equality checks
        // below would pass without proving anything.
        ASSERT_EQ(phase, Phase::Done);
        EXPECT_EQ(shown.frames, hidden.frames) << "frames drawn while hidden";
        EXPECT_EQ(shown.gameSeconds, hidden.gameSeconds) << "the game clock ran while hidden";
        // Under 20 turns in about a second means an average wait of over 50 ms; a loop running at
        // 60 turns a second would count about 60.
        EXPECT_LT(hiddenTurns, 20) << "the loop should wait for events, not spin";
        EXPECT_GT(back.gameSeconds, shown.gameSeconds);
        // Playing the hidden second would add at least 1.0, while five frames at 60 a second add
        // only about 0.08, so 0.5 tells the two apart with room for slow frames.
        EXPECT_LT(back.gameSeconds - shown.gameSeconds, 0.5) << "the hidden second was played";
    }
}

}  // namespace
}  // namespace hexisle
