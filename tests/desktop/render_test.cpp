// The offscreen window end to end: a world drawn to a PNG, read back and checked where the
// hexes and the label must show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include <SDL2/SDL.h>
#include <stb_image.h>

#include "desktop/fixture/engine_scene.hpp"
#include "desktop/window_run.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Runs the window loop without a visible window on a small test world and judges the result from
// outside. Two tests let the run write a PNG, load it back as RGB and sample pixels; the third
// needs no picture and watches the quit path instead. Input is simulated through the frame
// callback, which pushes SDL events for the loop to pick up. Pixel checks depend on a successful
// load, so each test asserts the data pointer before it reads a pixel.
struct LoadedPng {
    int width = 0;
    int height = 0;
    // The deleter is a function pointer, so it has to be given here: such a unique_ptr has no
    // default constructor.
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> data{nullptr, &stbi_image_free};

    // Rows are packed with three bytes per pixel, so in a 1280 wide picture (2, 1) starts at byte
    // (1280 + 2) * 3 = 3846. Neither the pointer nor the range is checked.
    [[nodiscard]] glm::ivec3 At(int x, int y) const {
        const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

LoadedPng Load(const std::filesystem::path& file) {
    LoadedPng png;
    int channels = 0;
    // The final 3 makes stb convert to RGB whatever the file holds, which At relies on; channels
    // receives the file's own count. A failed load leaves data null.
    png.data.reset(stbi_load(file.c_str(), &png.width, &png.height, &channels, 3));
    return png;
}

// Screen pixels (origin bottom left) to image rows (top first).
glm::ivec2 ImagePoint(glm::vec2 screen, int height) {
    // With height 720, screen y 0 becomes row 719 and y 719 becomes row 0.
    return {static_cast<int>(screen.x), height - 1 - static_cast<int>(screen.y)};
}

class OffscreenRender : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time from writing to one file.
        file = std::filesystem::temp_directory_path() /
               ("hexisle-render-" + std::to_string(::getpid()) + ".png");
        // A picture left by an earlier run would otherwise pass for this run's output.
        std::filesystem::remove(file);
    }
    void TearDown() override {
        // A failed test leaves its picture behind for inspection.
        if (!::testing::Test::HasFailure())
            std::filesystem::remove(file);
    }

    std::filesystem::path file;
};

TEST_F(OffscreenRender, DrawsTheHexesInTheirColoursAndTheLabelAtItsPlace) {
    World world;
    const testing::EngineScene scene = testing::BuildEngineScene(world);
    LogCapture log;
    WindowOptions options;
    options.screenshot = file;
    options.seconds = 0.1f;
    ASSERT_EQ(RunWindow(world, options), 0)
        << (log.lines().empty() ? "" : log.lines().back().message);
    const LoadedPng png = Load(file);
    ASSERT_TRUE(png.data) << "no PNG at " << file;
    // The label's rectangle is given in pixels, so its place only holds at this size.
    ASSERT_EQ(png.width, 1280);
    ASSERT_EQ(png.height, 720);

    std::set<int> colours;
    for (int y = 0; y < png.height; y += 7)
        for (int x = 0; x < png.width; x += 7) {
            const glm::ivec3 c = png.At(x, y);
            // Each channel drops to 4 bits, so small shading differences mostly share a bucket:
            // (255, 128, 0) becomes 15, 8, 0 and the key 0xF80.
            colours.insert((c.x / 16) << 8 | (c.y / 16) << 4 | (c.z / 16));
        }
    EXPECT_GT(colours.size(), 12u) << "the picture is nearly flat";

    // Each hex's top shows its own colour: the strongest channels are the hex's.
    for (const testing::ColouredHex& hex : testing::kColouredHexes) {
        const glm::vec3 onScreen =
            scene.camera->WorldToScreenPoint(hex.position + glm::vec3(0, 0.15f, 0));
        const glm::ivec2 at = ImagePoint(glm::vec2(onScreen), png.height);
        const glm::ivec3 c = png.At(at.x, at.y);
        const bool red = hex.color.x > 0.5f;
        const bool green = hex.color.y > 0.5f;
        const bool blue = hex.color.z > 0.5f;
        // Channels that don't take part get a neutral 255 or 0. For a red hex showing (200, 40,
        // 50), weakest is min(200, 255, 255) = 200 and strongestOther is max(0, 40, 50) = 50, and
        // 200 > 110 passes.
        const int weakest = std::min({red ? c.x : 255, green ? c.y : 255, blue ? c.z : 255});
        const int strongestOther = std::max({red ? 0 : c.x, green ? 0 : c.y, blue ? 0 : c.z});
        EXPECT_GT(weakest, strongestOther + 60)
            << "hex at " << hex.position.x << "," << hex.position.z << " shows " << c.x << ","
            << c.y << "," << c.z;
    }

    // The white label lies inside its rectangle, and nothing that white lies beside it.
    auto whiteIn = [&](glm::vec2 center, glm::vec2 size) {
        int count = 0;
        // Adding half the height gives the upper edge, which the flip turns into the smaller row.
        // A centre of (640, 600) with size (200, 40) gives lo (540, 99) and hi (740, 139).
        const glm::ivec2 lo = ImagePoint(center + glm::vec2(-size.x, size.y) * 0.5f, png.height);
        const glm::ivec2 hi = ImagePoint(center + glm::vec2(size.x, -size.y) * 0.5f, png.height);
        // Both ends are inclusive and clamped to the picture, so a part outside it adds nothing.
        for (int y = std::max(lo.y, 0); y <= std::min(hi.y, png.height - 1); ++y)
            for (int x = std::max(lo.x, 0); x <= std::min(hi.x, png.width - 1); ++x)
                if (const glm::ivec3 c = png.At(x, y); c.x > 230 && c.y > 230 && c.z > 230)
                    ++count;
        return count;
    };
    EXPECT_GT(whiteIn(testing::kLabelCenter, testing::kLabelSize), 300);
    // Screen y grows upwards, so this is an equal rectangle 120 pixels lower.
    EXPECT_EQ(whiteIn(testing::kLabelCenter + glm::vec2(0.f, -120.f), testing::kLabelSize), 0);
}

TEST_F(OffscreenRender, F1OpensTheInspectorOverTheGame) {
    World world;
    testing::BuildEngineScene(world);
    Log::Warning("a line for the log window");
    WindowOptions options;
    options.screenshot = file;
    options.seconds = 0.1f;
    bool pressed = false;
    options.beforeFrame = [&pressed](World&) {
        // exchange returns the old value, false only on the first frame, so one key press is sent
        // however many frames run.
        if (std::exchange(pressed, true))
            return;
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_F1;
        // SDL copies the event into its queue, so the local may go out of scope.
        SDL_PushEvent(&key);
    };
    ASSERT_EQ(RunWindow(world, options), 0);
    const LoadedPng png = Load(file);
    ASSERT_TRUE(png.data);
    // The hierarchy window stands at the upper left, dark over the blue sea.
    int dark = 0;
    int total = 0;
    for (int y = 40; y < 400; y += 4)
        for (int x = 20; x < 320; x += 4, ++total)
            if (const glm::ivec3 c = png.At(x, y); c.x < 60 && c.y < 60 && c.z < 60)
                ++dark;
    // More than half of the 90 * 75 = 6750 samples must be dark, which leaves room for text and
    // lighter widgets.
    EXPECT_GT(dark * 2, total);
}

// Reports the quit call through a flag owned by the test, which has to live until that call.
class QuitRecorder : public Component {
  public:
    explicit QuitRecorder(bool& quit) : quit_(quit) {}
    void OnApplicationQuit() override { quit_ = true; }

  private:
    bool& quit_;
};

TEST(OffscreenWindow, ClosingTheWindowQuitsTheWorldWithItsQuitMoments) {
    World world;
    testing::BuildEngineScene(world);
    bool quitMoment = false;
    world.CreateObject("Saver").AddComponent<QuitRecorder>(quitMoment);
    WindowOptions options;
    options.offscreen = true;
    int frames = 0;
    options.beforeFrame = [&frames](World&) {
        // The event goes in before the third frame; the count of 3 below shows that no fourth
        // frame begins.
        if (++frames == 3) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    };
    EXPECT_EQ(RunWindow(world, options), 0);
    EXPECT_EQ(frames, 3);
    EXPECT_TRUE(world.hasQuit());
    EXPECT_TRUE(quitMoment);
}

}  // namespace
}  // namespace hexisle
