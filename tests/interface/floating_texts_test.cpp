// The display's "+N" texts and flying coins: the floating text holder, the notice panel and the
// coin icons.
#include <gtest/gtest.h>

#include "interface/coin_ui.hpp"
#include "interface/text_fx.hpp"
#include "interface/text_res_fx.hpp"
#include "interface/ui_add_resource.hpp"
#include "interface/ui_canvas_add_resource.hpp"
#include "platform/core/random.hpp"
#include "platform/lifetime/template_instance_pool.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Tests for the short-lived texts and icons that rise or fly over the display, built from
// templates made in code. The frame length is a power of two, so sums of frames carry no rounding
// and lifetimes can be checked to the exact frame. The fixture makes its world current and steps
// it. The tests then follow objects from their creation to their end, which is destruction for
// notices and a return to the pool for coins.
constexpr float kFrame = 1.f / 16.f;

struct FloatingTexts : ::testing::Test {
    World world;

    FloatingTexts() { world.MakeCurrent(); }
    void Seconds(float seconds) {
        // Adding one half rounds to the nearest whole frame, so a quotient slightly under 15 still
        // gives 15 frames and not 14.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            world.Step(kFrame);
    }
};

Prefab FloatingTextTemplate() {
    return Prefab("FloatingText", [](GameObject& root) {
        auto& text = root.AddComponent<TextResFx>();
        text.Icon = root.world().CreateObject("Icon", &root.transform()).AddComponent<Image>();
        text.Text = root.world().CreateObject("Label", &root.transform()).AddComponent<Text>();
        // The odd scale is there to be overwritten: SpawnText is expected to set it to 1.
        root.transform().SetLocalScale(glm::vec3(0.2f));
    });
}

Prefab NoticeTemplate() {
    return Prefab("Notice", [](GameObject& root) {
        auto& notice = root.AddComponent<UIAddResource>();
        notice.IconImg = root.world().CreateObject("Icon", &root.transform()).AddComponent<Image>();
        notice.TextCount =
            root.world().CreateObject("Count", &root.transform()).AddComponent<Text>();
    });
}

TEST_F(FloatingTexts, TextFxKeepsTheFirstHolderAndDestroysLaterOnes) {
    TextFx& first = world.CreateObject("TextFx").AddComponent<TextFx>();
    // Held through a Ref, which reads as false once the object is destroyed; a plain reference
    // would dangle at the check.
    const Ref<GameObject> second = world.CreateObject("TextFx2");
    second->AddComponent<TextFx>();
    Seconds(kFrame);
    EXPECT_FALSE(second) << "the duplicate destroyed its own object";
    EXPECT_EQ(TextFx::Instance(), &first);
}

TEST_F(FloatingTexts, SpawnTextPlacesAPooledPlusTextUnderTheHolder) {
    GameObject& holder = world.CreateObject("TextFx");
    // The tilt and the scale of 2 make local and world coordinates differ, so a position wrongly
    // set as local would miss the point asked for.
    holder.transform().SetRotation(glm::quat(glm::radians(glm::vec3(40.f, 0.f, 0.f))));
    holder.transform().SetLocalScale(glm::vec3(2.f));
    TextFx& fx = holder.AddComponent<TextFx>();
    fx.FxTemplate = FloatingTextTemplate();

    const glm::vec3 over{3.f, 2.f, -2.f};
    TextResFx* text = fx.SpawnText(over, 12);
    ASSERT_NE(text, nullptr);
    Transform& placed = text->transform();
    EXPECT_EQ(placed.parent(), &holder.transform());
    EXPECT_EQ(text->Text->text(), "+12");
    EXPECT_EQ(placed.localScale(), glm::vec3(1.f));
    EXPECT_NEAR(glm::distance(placed.position(), over), 0.f, 1e-5f);
    // The dot product of two unit quaternions is 1 when they are the same rotation.
    EXPECT_NEAR(glm::dot(placed.rotation(), holder.transform().rotation()), 1.f, 1e-5f);
    EXPECT_TRUE(world.System<TemplateInstancePool>().IsPooled(text->gameObject()));

    // With no template there is nothing to build from, and callers get null, so they have to check
    // the result.
    fx.FxTemplate = {};
    EXPECT_EQ(fx.SpawnText(over, 1), nullptr);
}

TEST_F(FloatingTexts, NoticeUsesTheLastRecordOfItsTypeAndGoesAfterOneSecond) {
    auto& panel = world.CreateObject("Panel").AddComponent<UICanvasAddResource>();
    panel.templateAddResource = NoticeTemplate();
    // Wheat is listed twice with another type in between, so the test can tell the last match from
    // the first.
    panel.addResourceContent = {{ResourceType::Wheat, Sprite{"wheat-old"}},
                                {ResourceType::Fish, Sprite{"fish"}},
                                {ResourceType::Wheat, Sprite{"wheat-new"}}};

    for (const int count : {3, 250}) {
        SCOPED_TRACE(count);
        const Ref<UIAddResource> notice = panel.CreateAddResourceUI(ResourceType::Wheat, count);
        ASSERT_TRUE(notice);
        EXPECT_EQ(notice->IconImg->sprite().name, "wheat-new");
        EXPECT_EQ(notice->TextCount->text(), "+" + std::to_string(count));
        EXPECT_EQ(notice->transform().parent(), &panel.transform());
        EXPECT_TRUE(notice->gameObject().activeSelf());
        // One second is 16 frames. After 15 the notice must still exist, and the sixteenth removes
        // it, which also clears the panel for the second count.
        Seconds(1.f - kFrame);
        EXPECT_TRUE(notice);
        Seconds(kFrame);
        EXPECT_FALSE(notice) << "gone one second after it showed";
    }

    // A type with no record gives null and leaves the object count as it was, so no half-built
    // notice stays behind.
    const std::size_t before = world.objectCount();
    EXPECT_EQ(panel.CreateAddResourceUI(ResourceType::Gold_Ore, 5), nullptr);
    EXPECT_EQ(world.objectCount(), before);
}

TEST_F(FloatingTexts, CoinsFlyToWhereTheTargetStoodOverTheirOwnDurationsThenGoBack) {
    // The seed makes the drawn flight times repeatable, which the comparison of the two arrivals
    // at the end depends on.
    Random::Shared().Seed(7);
    const Prefab coinTemplate("Coin", [](GameObject& root) { root.AddComponent<CoinUi>(); });
    GameObject& target = world.CreateObject("CoinTarget");
    target.transform().SetPosition({100.f, 50.f, 0.f});
    auto& pool = world.System<TemplateInstancePool>();

    std::vector<Ref<GameObject>> coins;
    for (int i = 0; i < 2; ++i) {
        GameObject& coin = pool.Get(coinTemplate);
        coin.GetComponent<CoinUi>()->Move(target.transform());
        coins.emplace_back(coin);
    }
    // Moved after both coins have set off. They must still land at the old spot, so the
    // destination is fixed when Move is called.
    target.transform().SetPosition({-100.f, 0.f, 0.f});

    // Minus one marks a coin that has not landed. If it never lands, the value stays and fails the
    // lower bound below.
    std::vector<float> arrivals(coins.size(), -1.f);
    // Here t is the time that has passed once the frame in the body is stepped. The loop covers 25
    // frames, up to 1.5625 s.
    for (float t = kFrame; t <= 1.6f; t += kFrame) {
        Seconds(kFrame);
        for (std::size_t i = 0; i < coins.size(); ++i) {
            // A landed coin shows itself by being inactive. The references stay valid because the
            // pool keeps the object instead of destroying it.
            if (arrivals[i] < 0.f && !coins[i]->activeSelf()) {
                arrivals[i] = t;
                EXPECT_NEAR(
                    glm::distance(coins[i]->transform().position(), glm::vec3(100.f, 50.f, 0.f)),
                    0.f, 1e-3f);
            }
        }
    }
    for (const float arrival : arrivals) {
        EXPECT_GE(arrival, CoinUi::kMinFlightSeconds);
        // Landings are only seen at the end of a frame, so the longest flight may appear up to one
        // frame late.
        EXPECT_LE(arrival, CoinUi::kMaxFlightSeconds + kFrame);
    }
    EXPECT_NE(arrivals[0], arrivals[1]) << "each coin draws its own duration";
    EXPECT_EQ(pool.idleCount(coinTemplate), 2u);
}

}  // namespace
}  // namespace hexisle
