// The lit scene through an offscreen session: the sun's shadow beside a tall block, a sea that
// moves from frame to frame, and edges smoothed as in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <glm/gtc/quaternion.hpp>

#include "desktop/desktop_session.hpp"
#include "draw/render/scene_light.hpp"
#include "platform/camera/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/sea_surface.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

constexpr float kGroundTop = 0.15f;
constexpr float kBlockHeight = 3.f;

// A pale ground hex with a tall block on it, over the sea, seen from above and to the side.
class LitScene : public ::testing::Test {
  protected:
    LitScene() {
        world.MakeCurrent();
        GameObject& eye = world.CreateObject("Main Camera");
        eye.SetTag(Camera::kMainCameraTag);
        eye.transform().SetPosition({0.f, 10.f, -8.f});
        eye.transform().LookAt({0.f, 0.f, 0.f});
        camera = &eye.AddComponent<Camera>();

        GameObject& ground = world.CreateObject("Ground");
        ground.AddComponent<MeshRenderer>(Mesh::HexPrism(4.f, 2.f * kGroundTop),
                                          Color{0.8f, 0.8f, 0.8f, 1.f});
        block = &world.CreateObject("Block");
        block->transform().SetPosition({0.f, kGroundTop + 0.5f * kBlockHeight, 0.f});
        block->AddComponent<MeshRenderer>(Mesh::Box({0.5f, kBlockHeight, 0.5f}),
                                          Color{0.7f, 0.4f, 0.3f, 1.f});
        GameObject& sea = world.CreateObject("Sea");
        sea.transform().SetPosition({0.f, -0.5f, 0.f});
        sea.AddComponent<SeaSurface>();
    }

    // One frame drawn after `seconds` of play.
    FramePixels Frame(float seconds) {
        if (!session)
            session = std::make_unique<DesktopSession>(
                world, SessionSettings{.width = 640, .height = 360, .offscreen = true});
        for (float t = 0.f; t < seconds; t += kStep)
            world.Step(kStep);
        session->Draw();
        return session->ReadPixels();
    }
    [[nodiscard]] glm::ivec3 At(const FramePixels& pixels, glm::vec3 worldPoint) const {
        const glm::vec3 screen = camera->WorldToScreenPoint(worldPoint);
        const int x = static_cast<int>(screen.x);
        const int y = pixels.height - 1 - static_cast<int>(screen.y);
        return glm::ivec3(glm::ivec4(pixels.At(x, y)));
    }

    static constexpr float kStep = 1.f / 60.f;
    World world;
    Camera* camera = nullptr;
    GameObject* block = nullptr;
    std::unique_ptr<DesktopSession> session;
};

int Brightness(glm::ivec3 c) {
    return c.x + c.y + c.z;
}

TEST_F(LitScene, TheBlockCastsADarkerFootprintAwayFromTheSun) {
    const glm::vec3 away =
        glm::normalize(glm::vec3(-SceneLight::kTowardsSun.x, 0.f, -SceneLight::kTowardsSun.z));
    const FramePixels pixels = Frame(0.1f);
    for (const float distance : {0.8f, 1.5f}) {
        const glm::vec3 shaded = glm::vec3(0.f, kGroundTop, 0.f) + away * distance;
        const glm::vec3 lit = glm::vec3(0.f, kGroundTop, 0.f) - away * distance;
        EXPECT_LT(Brightness(At(pixels, shaded)) * 10, Brightness(At(pixels, lit)) * 8)
            << "at " << distance;
    }
    // Without the block the same spot is in the sun.
    block->SetActive(false);
    const FramePixels open = Frame(0.f);
    const glm::vec3 shaded = glm::vec3(0.f, kGroundTop, 0.f) + away * 0.8f;
    const glm::vec3 lit = glm::vec3(0.f, kGroundTop, 0.f) - away * 0.8f;
    EXPECT_NEAR(Brightness(At(open, shaded)), Brightness(At(open, lit)), 12);
}

TEST_F(LitScene, TheSeaIsBlueAndMovesBetweenFrames) {
    const FramePixels first = Frame(0.1f);
    const FramePixels later = Frame(0.5f);
    int sea = 0;
    int moved = 0;
    // The band along the bottom of the picture lies in open water, off the ground hex.
    for (int y = first.height - 40; y < first.height; y += 3)
        for (int x = 0; x < first.width; x += 5) {
            const glm::ivec3 a = glm::ivec3(glm::ivec4(first.At(x, y)));
            const glm::ivec3 b = glm::ivec3(glm::ivec4(later.At(x, y)));
            EXPECT_GT(a.z, a.x + 40) << x << "," << y << " is not sea blue";
            ++sea;
            if (glm::any(glm::greaterThan(glm::abs(a - b), glm::ivec3(2))))
                ++moved;
        }
    EXPECT_GT(moved * 4, sea) << moved << " of " << sea << " sea pixels changed";
}

TEST_F(LitScene, EdgesAreSmoothedOffscreen) {
    // An unlit white block's slanted edge against the dark ground: with four samples a pixel
    // the edge crosses takes a shade between the two.
    world.Find("Ground")->GetComponent<MeshRenderer>()->SetColor({0.05f, 0.05f, 0.05f, 1.f});
    block->GetComponent<MeshRenderer>()->SetMaterial("Unlit");
    block->GetComponent<MeshRenderer>()->SetColor(Colors::kWhite);
    block->transform().SetRotation(glm::angleAxis(glm::radians(20.f), glm::vec3(0.f, 1.f, 0.f)));
    const FramePixels pixels = Frame(0.1f);
    const glm::ivec3 white = At(pixels, block->transform().position());
    ASSERT_EQ(white, glm::ivec3(255));
    const glm::vec3 screen = camera->WorldToScreenPoint(block->transform().position());
    const int row = pixels.height - 1 - static_cast<int>(screen.y);
    int between = 0;
    for (int y = row - 10; y <= row + 10; ++y) {
        int x = static_cast<int>(screen.x);
        while (x < pixels.width - 1 && glm::ivec3(glm::ivec4(pixels.At(x, y))) == white)
            ++x;
        const glm::ivec3 edge = glm::ivec3(glm::ivec4(pixels.At(x, y)));
        const glm::ivec3 beyond = glm::ivec3(glm::ivec4(pixels.At(x + 4, y)));
        if (Brightness(edge) > Brightness(beyond) + 30 && Brightness(edge) < 3 * 255 - 30)
            ++between;
    }
    EXPECT_GT(between, 5);
}

}  // namespace
}  // namespace hexisle
