// The shipped island through the offscreen window: tiles of several colours where the camera
// shows them, the coin label inside its rectangle, and a mouse drag through SDL's queue walking
// the worker.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include <SDL2/SDL.h>
#include <stb_image.h>

#include "content/game_scene.hpp"
#include "content/island_loader.hpp"
#include "desktop/window_run.hpp"
#include "draw/render/screen_encoding.hpp"
#include "platform/camera/camera.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {
namespace {

// Runs the shipped island through an offscreen window and judges the result from outside. One test
// reads the saved screenshot back and compares pixels with what the scene says should be there:
// tile colours, variety in the picture and the coin label. The other pushes mouse events into
// SDL's queue between frames and checks that the worker has moved. Both go through the fixture's
// Shoot, which runs the window for the time set in the options; scene objects are looked up
// afterwards in the same world.
constexpr const char* kCoinLabelPath = "Canvas/Tabs/CoinTab/Label";
constexpr const char* kPlayerTag = "Player";

// A decoded picture with three bytes a pixel and the top row first. The data stays null when the
// file cannot be decoded, so test for that before calling At.
struct LoadedPng {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, decltype(&stbi_image_free)> data{nullptr, &stbi_image_free};

    // Does no range check; a point that may lie off the picture has to pass Inside first.
    [[nodiscard]] glm::ivec3 At(int x, int y) const {
        const unsigned char* p = data.get() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
    [[nodiscard]] bool Inside(glm::ivec2 p) const {
        return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
    }
};

// A top face lit from above shows about its own colour, encoded for the screen.
glm::ivec3 Encoded(Color linear) {
    return glm::ivec3(EncodeForScreen(linear) * 255.f);
}

// Loads and opens the game scene in a current world, ready for the window to run it.
class ShippedIsland : public ::testing::Test {
  protected:
    ShippedIsland() {
        world.MakeCurrent();
        RegisterGameScene(world,
                          std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
        OpenGameScene(world);
        // The process id keeps test processes running at the same time from overwriting each
        // other's picture.
        file = std::filesystem::temp_directory_path() /
               ("hexisle-island-" + std::to_string(::getpid()) + ".png");
    }
    ~ShippedIsland() override {
        // After a failure the picture stays in the temporary folder to be looked at.
        if (!HasFailure())
            std::filesystem::remove(file);
    }

    // Runs the window to its end, then loads the picture it saved. The options are taken by value,
    // so setting the screenshot path does not change the caller's copy.
    LoadedPng Shoot(WindowOptions options) {
        options.screenshot = file;
        EXPECT_EQ(RunWindow(world, options), 0);
        LoadedPng png;
        int channels = 0;
        // The final 3 makes stb_image deliver RGB whatever channels the file has, which is the
        // layout At counts on.
        png.data.reset(stbi_load(file.c_str(), &png.width, &png.height, &channels, 3));
        return png;
    }
    // Screen y runs up while picture rows run down: at a height of 720, screen y = 0 is row 719.
    [[nodiscard]] glm::ivec2 PixelOf(glm::vec3 worldPoint, int height) {
        const glm::vec3 screen = Camera::Main(world)->WorldToScreenPoint(worldPoint);
        return {static_cast<int>(screen.x), height - 1 - static_cast<int>(screen.y)};
    }

    World world;
    std::filesystem::path file;
};

TEST_F(ShippedIsland, ShowsTilesOfSeveralColoursAndTheCoinLabelInItsPlace) {
    WindowOptions options;
    options.seconds = 1.f;
    const LoadedPng png = Shoot(options);
    ASSERT_TRUE(png.data);
    ASSERT_EQ(glm::ivec2(png.width, png.height), glm::ivec2(1280, 720));

    // Every tile colour whose top centre shows on screen, checked where at least one tile of
    // that colour shows it (buildings and labels may cover the others).
    std::map<std::tuple<int, int, int>, bool> tileColours;
    for (const MeshRenderer* renderer : world.System<EnabledSet<MeshRenderer>>().Members()) {
        const Mesh& mesh = renderer->mesh();
        if (!renderer->IsDrawn() || mesh.shape != MeshShape::HexPrism || mesh.radius < 0.5f)
            continue;
        const glm::vec3 top = renderer->transform().TransformPoint({0.f, mesh.height * 0.5f, 0.f});
        const glm::ivec2 at = PixelOf(top, png.height);
        if (!png.Inside(at))
            continue;
        const glm::ivec3 expected = Encoded(renderer->color());
        const glm::ivec3 seen = png.At(at.x, at.y);
        const glm::ivec3 gap = glm::abs(seen - expected);
        bool& matched = tileColours[{expected.x, expected.y, expected.z}];
        matched = matched || std::max({gap.x, gap.y, gap.z}) < 40;
    }
    const auto matched = std::count_if(tileColours.begin(), tileColours.end(),
                                       [](const auto& entry) { return entry.second; });
    // At the start the revealed tiles and the sale markers show; the locked ones lie under
    // their cloud, the home tile under its building and the rocks under their boulders.
    EXPECT_GE(matched, 2) << "of " << tileColours.size() << " tile colours on screen";

    std::set<int> distinct;
    for (int y = 0; y < png.height; y += 5)
        for (int x = 0; x < png.width; x += 5) {
            const glm::ivec3 c = png.At(x, y);
            distinct.insert((c.x / 16) << 8 | (c.y / 16) << 4 | (c.z / 16));
        }
    EXPECT_GT(distinct.size(), 20u) << "the picture is nearly flat";

    // The label is white on the dark tab: white pixels inside its rectangle (as far as it
    // lies on screen).
    GameObject* label = world.Find(kCoinLabelPath);
    ASSERT_NE(label, nullptr);
    const auto corners = dynamic_cast<RectTransform&>(label->transform()).GetWorldCorners();
    int white = 0;
    for (int y = 0; y < png.height; ++y)
        for (int x = 0; x < png.width; ++x) {
            const float sx = static_cast<float>(x);
            const float sy = static_cast<float>(png.height - 1 - y);
            if (sx < corners[0].x || sx > corners[2].x || sy < corners[0].y || sy > corners[2].y)
                continue;
            if (const glm::ivec3 c = png.At(x, y); c.x > 220 && c.y > 220 && c.z > 220)
                ++white;
        }
    EXPECT_GT(white, 20);
}

// Puts the event in SDL's own queue, so it takes the same way into the running window as real
// input. Motion carries the left button as held.
void PushMouse(Uint32 type, glm::ivec2 at) {
    SDL_Event event{};
    event.type = type;
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = at.x;
        event.motion.y = at.y;
        event.motion.state = SDL_BUTTON_LMASK;
    } else {
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = at.x;
        event.button.y = at.y;
    }
    SDL_PushEvent(&event);
}

TEST_F(ShippedIsland, AMouseDragWalksTheWorker) {
    // Past the registry's start-up, then a press in the open sea area and a drag upwards.
    constexpr int kPressFrame = 10;
    constexpr glm::ivec2 kPress{300, 600};
    int frame = 0;
    WindowOptions options;
    options.seconds = 2.f;
    glm::vec3 start{0.f};
    options.beforeFrame = [&](World& w) {
        ++frame;
        if (frame == kPressFrame) {
            // The start is noted just before the press, so movement from before the drag does not
            // count.
            start = w.FindWithTag(kPlayerTag)->transform().position();
            PushMouse(SDL_MOUSEBUTTONDOWN, kPress);
        } else if (frame > kPressFrame && frame < kPressFrame + 10) {
            // Frames 11 to 19 move the pointer from 12 to 108 points above the press; window y
            // runs down, so up means subtracting. No release follows, so the drag stays held until
            // the window closes.
            PushMouse(SDL_MOUSEMOTION, kPress - glm::ivec2(0, 12 * (frame - kPressFrame)));
        }
    };
    Shoot(options);
    GameObject* worker = world.FindWithTag(kPlayerTag);
    ASSERT_NE(worker, nullptr);
    EXPECT_GT(glm::distance(worker->transform().position(), start), 1.f);
}

}  // namespace
}  // namespace hexisle
