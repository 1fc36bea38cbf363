// The editor's window: at 1280x720 with a hex selected, drawn offscreen with its properties in the
// panel and its outline over the island (the frame written under the build tree); and the
// play-test, which lets the game's clock run until it ends.
#include <filesystem>
#include <iostream>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "desktop/desktop_session.hpp"
#include "draw/render/screenshot.hpp"
#include "editor/edit_control.hpp"
#include "editor_view/editor_screen.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"

namespace hexisle {
namespace {

// Runs the editor's screen without a visible window and checks its pixels, its input and its
// clock. A frame is a world step, then BeforeDraw, then the session's draw, which calls the
// overlay; the clock test leaves out the session because it looks at no pixels. Each test gives
// its EditorScreen a database file of its own. Output goes beside the build, found through Linux's
// link to the running executable: for build/bin/test, two parents up is build.
std::filesystem::path OutputFolder() {
    const std::filesystem::path build =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    const std::filesystem::path folder = build / "test-output" / "editor";
    std::filesystem::create_directories(folder);
    return folder;
}

// The selection's outline colour, as the editor draws it.
bool IsOutline(glm::u8vec4 pixel) {
    // Bright yellow passes, for example {255, 220, 80}. White fails on its blue channel, so pale
    // pixels do not count.
    return pixel.x > 230 && pixel.y > 200 && pixel.z < 110;
}

TEST(EditorWindow, ShowsTheSelectedHexWithItsProperties) {
    const std::filesystem::path folder = OutputFolder();
    EditedIsland island = EditedIsland::Open(DefaultIslandPath());
    EditControl control(island, nullptr);
    ASSERT_TRUE(Json::parse(control.Handle(R"({"cmd":"select","at":[1,0]})"))["ok"]);
    EditorScreen screen(control, folder / "preview.db");
    DesktopSession session(screen.world(),
                           SessionSettings{.width = 1280, .height = 720, .offscreen = true});
    // The overlay captures the screen by reference. The screen is declared before the session and
    // so is destroyed after it.
    session.SetOverlay([&screen] { screen.Overlay(); });
    // The panels lay themselves out in the first frame; the second shows them settled.
    FramePixels pixels;
    for (int frame = 0; frame < 2; ++frame) {
        screen.world().Step(1.f / 60.f);
        screen.BeforeDraw(screen.world());
        session.Draw();
        pixels = session.ReadPixels();
    }
    ASSERT_EQ(pixels.width, 1280);
    ASSERT_EQ(pixels.height, 720);
    ASSERT_TRUE(screen.shownHex().has_value());
    EXPECT_EQ(*screen.shownHex(), (GridCell{1, 0}));

    int outline = 0;
    // Leaving out 340 columns on either side keeps 600 in the middle, from 340 to 939, so yellow
    // in the side panels cannot count as the hex's outline.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 340; x < pixels.width - 340; ++x)
            outline += IsOutline(pixels.At(x, y)) ? 1 : 0;
    EXPECT_GT(outline, 60) << "the selected hex is outlined over the island";

    const std::filesystem::path shot = folder / "editor-1280x720.png";
    ASSERT_TRUE(WritePng(pixels, shot));
    std::cout << "editor screenshot: " << shot.string() << '\n';
}

int ShownScreenCanvases(World& world) {
    int shown = 0;
    // Only root canvases count, so a nested canvas does not add to its parent's. World-space
    // canvases belong to the island itself and may stay while editing.
    for (const Canvas* canvas : world.FindObjectsOfType<Canvas>())
        shown += canvas->isActiveAndEnabled() && canvas->isRootCanvas() &&
                         canvas->renderMode() != CanvasRenderMode::WorldSpace
                     ? 1
                     : 0;
    return shown;
}

void PushButton(Uint32 type, glm::ivec2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = at.x;
    event.button.y = at.y;
    // SDL copies the event into its queue, so the local may go out of scope. It takes effect when
    // the session next pumps events.
    SDL_PushEvent(&event);
}

// The game's joystick spans its screen, so while the game takes input any press reaches it.
TEST(EditorWindow, EditingShowsTheIslandOnlyAndKeepsItsClicksFromTheGame) {
    EditedIsland island = EditedIsland::Open(DefaultIslandPath());
    EditControl control(island, nullptr);
    EditorScreen screen(control, OutputFolder() / "island-only.db");
    World& world = screen.world();
    DesktopSession session(world, SessionSettings{.width = 1280, .height = 720, .offscreen = true});
    session.SetOverlay([&screen] { screen.Overlay(); });
    EventSystem& events = world.System<EventSystem>();
    int pressed = 0;
    const auto frame = [&] {
        // ASSERT returns from this lambda only, so a failure here is recorded but the test body
        // goes on.
        ASSERT_TRUE(session.PumpEvents());
        world.Step(1.f / 60.f);
        // Counts frames in which the game sees the pointer down. It is read after the step, once
        // the pumped events have had their chance to reach the event system.
        pressed += events.IsPointerPressed(0) ? 1 : 0;
        screen.BeforeDraw(world);
        session.Draw();
    };
    const auto clickAndSettle = [&](glm::ivec2 at) {
        pressed = 0;
        // Press and release go into separate frames, because both in one could cancel out before
        // anything looked. The extra frame afterwards lets the release and any change of mode
        // settle.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            PushButton(type, at);
            frame();
        }
        frame();
    };
    constexpr glm::ivec2 kOnThePanel{100, 400};
    constexpr glm::ivec2 kOnTheIsland{640, 400};

    clickAndSettle(kOnThePanel);
    EXPECT_EQ(ShownScreenCanvases(world), 0) << "no coins, help button or joystick";
    EXPECT_EQ(world.Find("Guide"), nullptr) << "no first-minute marker";
    EXPECT_EQ(pressed, 0);
    clickAndSettle(kOnTheIsland);
    EXPECT_EQ(pressed, 0);

    // `world` and `events` were taken once at the top and are still used after play starts and
    // ends, so the screen must keep the same World throughout.
    screen.StartPlayTest();
    clickAndSettle(kOnTheIsland);
    EXPECT_GT(ShownScreenCanvases(world), 0);
    EXPECT_NE(world.Find("Guide"), nullptr);
    EXPECT_GT(pressed, 0) << "the play-test is the whole game";

    screen.EndPlayTest();
    clickAndSettle(kOnThePanel);
    EXPECT_EQ(ShownScreenCanvases(world), 0);
    EXPECT_EQ(pressed, 0);
}

TEST(EditorWindow, APlayTestRunsTheClockAndItsEndHoldsItAgain) {
    const std::filesystem::path folder = OutputFolder();
    EditedIsland island = EditedIsland::Open(DefaultIslandPath());
    EditControl control(island, nullptr);
    EditorScreen screen(control, folder / "play.db");
    const auto frames = [&screen](int count) {
        for (int i = 0; i < count; ++i) {
            screen.world().Step(1.f / 60.f);
            screen.BeforeDraw(screen.world());
        }
    };
    // Exact comparison is intended: a held clock must not move at all, even though the world is
    // still stepped 30 times.
    const double held = screen.world().clock().time();
    frames(30);
    EXPECT_EQ(screen.world().clock().time(), held) << "editing holds the clock";

    screen.StartPlayTest();
    ASSERT_TRUE(screen.playing());
    const double started = screen.world().clock().time();
    frames(60);
    // Sixty steps of a sixtieth make one second. The tolerance of 0.05 allows for about three
    // frames.
    EXPECT_NEAR(screen.world().clock().time() - started, 1.0, 0.05);

    screen.EndPlayTest();
    EXPECT_FALSE(screen.playing());
    // Read afresh after play ends, since the test asks only that the clock stands still from here
    // on, not that it returns to its earlier time.
    const double back = screen.world().clock().time();
    frames(30);
    EXPECT_EQ(screen.world().clock().time(), back);

    // A broken island is not played.
    ASSERT_FALSE(Json::parse(
        control.Handle(R"({"cmd":"set_hex","at":[0,1],"set":{"costPurchase":-1}})"))["valid"]);
    // A negative price makes the island invalid, and the start request is then ignored without an
    // exception, so callers have to look at playing() to learn whether play began.
    screen.StartPlayTest();
    EXPECT_FALSE(screen.playing());
}

}  // namespace
}  // namespace hexisle
