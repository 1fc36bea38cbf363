// Window placement: the stored window read back, written only when it changed, and where the
// next window opens for what was asked, stored and the displays at hand.
#include "desktop/window_placement.hpp"

#include <gtest/gtest.h>

#include "platform/settings/settings_store.hpp"

namespace hexisle {
namespace {

// Runs one in-memory store through a full round: empty, written, saved, written again with the
// same value, then damaged. The order matters, as each step leans on the state the one before it
// left.
TEST(WindowPlacement, TheStoredWindowReadsBackAndAnUnchangedOneWritesNothing) {
    auto store = SettingsStore::InMemory();
    EXPECT_FALSE(ReadStoredWindow(*store));
    // The negative x is a real position on a display left of the main one, so it must not be taken
    // for a missing value.
    const StoredWindow window{{{-1900, 40}, {800, 1000}}, true};
    WriteStoredWindow(*store, window);
    EXPECT_EQ(ReadStoredWindow(*store), window);
    // Saving first clears what the first write left pending, so anything pending after the second
    // write could only come from that write.
    ASSERT_TRUE(store->Save());
    const int transactions = store->transactionsCommitted();
    WriteStoredWindow(*store, window);
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(store->transactionsCommitted(), transactions);

    // The other values of the window are still stored, so the zero height alone has to void it.
    store->SetInt(kWindowHeightKey, 0);
    EXPECT_FALSE(ReadStoredWindow(*store)) << "a window without a height is none";
}

TEST(WindowPlacement, AskedSizeThenAStoredWindowThatFitsThenTheFallback) {
    const WindowRect left{{-1920, 0}, {1920, 1080}};
    const WindowRect main{{0, 0}, {2560, 1440}};
    const WindowRect both[] = {left, main};
    const glm::ivec2 fallback{1280, 720};
    // Spans x from -1800 to -800 and y from 100 to 800, wholly inside the left display.
    const StoredWindow onLeft{{{-1800, 100}, {1000, 700}}, false};
    // Spans x from -500 to 500, so it crosses the edge at 0. The two displays cover it together
    // but neither holds it alone, and that counts as not fitting.
    const StoredWindow acrossBoth{{{-500, 100}, {1000, 700}}, false};
    // Starts at x 4000, past the right edge at 2560. Its position is dropped but its full screen
    // flag is kept, unless a size was asked for, which overrides the flag too.
    const StoredWindow fullOffScreen{{{4000, 100}, {1000, 700}}, true};
    struct Case {
        const char* what;
        std::optional<glm::ivec2> asked;
        std::optional<StoredWindow> stored;
        // A view into the array above, so a case can drop the left display without a copy; the
        // array has to outlive the cases.
        std::span<const WindowRect> displays;
        glm::ivec2 size;
        std::optional<glm::ivec2> position;
        bool fullScreen;
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, std::nullopt, both, fallback, std::nullopt, false},
        {"asked wins",
         glm::ivec2(720, 1280),
         fullOffScreen,
         both,
         {720, 1280},
         std::nullopt,
         false},
        {"stored on the left display",
         std::nullopt,
         onLeft,
         both,
         {1000, 700},
         glm::ivec2(-1800, 100),
         false},
        {"that display is gone", std::nullopt, onLeft, std::span(both).last(1), fallback,
         std::nullopt, false},
        {"across two displays", std::nullopt, acrossBoth, both, fallback, std::nullopt, false},
        {"full screen kept off the displays", std::nullopt, fullOffScreen, both, fallback,
         std::nullopt, true},
    };
    for (const Case& c : cases) {
        const WindowPlacement placed = PlaceWindow(c.asked, c.stored, c.displays, fallback);
        EXPECT_EQ(placed.size, c.size) << c.what;
        EXPECT_EQ(placed.position, c.position) << c.what;
        EXPECT_EQ(placed.fullScreen, c.fullScreen) << c.what;
    }
}

}  // namespace
}  // namespace hexisle
