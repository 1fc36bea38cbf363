// Every panel of the interface on the shipped island, opened in turn in one scene through the
// offscreen window, written as a PNG each and checked where it lies: on screen, more than one
// colour, its labels' colours drawn, nothing drawn over it, no line of text cut off. At a
// landscape, an upright and the smallest window.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "content/content_options.hpp"
#include "content/game_scene.hpp"
#include "content/help_content.hpp"
#include "content/island_loader.hpp"
#include "content/start_scene.hpp"
#include "content/store_content.hpp"
#include "content/tools_content.hpp"
#include "desktop/desktop_session.hpp"
#include "desktop/fixture/paint_order.hpp"
#include "draw/interface/ad_placeholder_view.hpp"
#include "draw/render/screen_encoding.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/offers/tab_boost.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "interface/rate_us.hpp"
#include "interface/store/build_ui.hpp"
#include "interface/tab_res.hpp"
#include "interface/ui_manager.hpp"
#include "platform/services/ad_system.hpp"
#include "platform/ui/button.hpp"
#include "production/upgrade_ability.hpp"
#include "worker/fixture/stick_walk.hpp"
#include "world/check_state_ability.hpp"
#include "world/hex.hpp"
#include "world/hex_grid_geometry.hpp"

namespace hexisle {
namespace {

using testing::DrawnOver;
using testing::ScreenRect;

// Plays one scripted session per window size and photographs each panel as it comes up. The
// fixture owns the world and an offscreen session; its frame helper pumps SDL's events and then
// steps the world. Panels are brought up by clicks, by walking or by switching their objects on,
// then measured into parts, and one drawn picture serves all the checks of a shot. World state
// carries on from panel to panel, so the steps depend on their order and a panel left open can
// spoil the next picture.
constexpr float kFrameSeconds = 1.f / 60.f;
constexpr int kFewestColours = 3;
// Counted for each label colour over the whole rectangle of a part, not for each label.
constexpr int kFewestTextPixels = 20;
// Per channel, on the 0 to 255 scale: a wanted value of 200 accepts 188 to 212.
constexpr int kColourTolerance = 12;
constexpr float kEdgeSlack = 1.f;  // window points: rounding of the painter's placement
constexpr const char* kPlayerTag = "Player";

// Starts from the running executable, not the working directory: a program at build/tests/run
// writes to build/test-output/panels/1280x720. The link under /proc makes this Linux only.
std::filesystem::path OutputFolder(glm::ivec2 size) {
    const std::filesystem::path build =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    return build / "test-output" / "panels" /
           (std::to_string(size.x) + "x" + std::to_string(size.y));
}

// Rounds instead of cutting off, so a channel that encodes to 0.999 (254.7) is expected as 255,
// not 254.
glm::ivec3 Encoded(Color linear) {
    return glm::ivec3(glm::round(EncodeForScreen(linear) * 255.f));
}

// One visible part of a panel: its own subtree and the rectangle where it must show.
struct PanelPart {
    // Refers to an object of the world without owning it, so a part must not outlive that object.
    const GameObject& root;
    ScreenRect frame;
};

// Root and frame may differ: the root decides which drawing belongs to the panel, the frame where
// it is checked. A missing object throws with the path that failed, the root's first, so the test
// ends there instead of checking nothing.
PanelPart PartAt(World& world, const std::string& rootPath, const std::string& framePath) {
    GameObject* root = world.Find(rootPath);
    GameObject* frame = world.Find(framePath);
    if (!root || !frame)
        throw std::out_of_range("No panel at " + (root ? framePath : rootPath));
    // The cast is unchecked, so the frame path must name an interface object with a RectTransform.
    // The rectangle is measured now and does not follow later movement: take parts once the panel
    // has settled.
    return {*root, ScreenRect::Of(static_cast<const RectTransform&>(frame->transform()))};
}

PanelPart PartAt(World& world, const std::string& path) {
    return PartAt(world, path, path);
}

class PanelScreenshots : public ::testing::TestWithParam<glm::ivec2> {
  protected:
    PanelScreenshots() : size(GetParam()), folder(OutputFolder(size)) {
        std::filesystem::create_directories(folder);
        world.MakeCurrent();
        // Set before the scenes are registered and opened, for the cheats panel that the test
        // opens near its end.
        world.System<ContentOptions>().cheatsEnabled = true;
        RegisterGameScene(world,
                          std::make_shared<const IslandData>(LoadIslandFile(DefaultIslandPath())));
        RegisterStartScene(world);
        session = std::make_unique<DesktopSession>(
            world, SessionSettings{.width = size.x, .height = size.y, .offscreen = true});
        OpenStartScene(world);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Events come before the step, so input queued before this call is already known to
            // the frame that follows.
            session->PumpEvents();
            world.Step(kFrameSeconds);
        }
    }
    // The half rounds to the nearest frame: 1.6 s is 96 frames, where a float quotient just under
    // 96 would otherwise be cut to 95.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5f)); }

    // Draws the frame, writes `<panel>.png` and checks each part of the panel on it.
    void Shoot(const std::string& panel, const std::vector<PanelPart>& parts) {
        SCOPED_TRACE(panel);
        // Drawing comes first because CheckTextFits reads the lines the painter recorded, and all
        // parts are checked on this one picture.
        const FramePixels pixels = Draw(panel);
        EXPECT_FALSE(world.System<AdSystem>().sdk().placeholder()) << "an ad covers " << panel;
        CheckTextFits();
        for (const PanelPart& part : parts) {
            SCOPED_TRACE(part.root.ScenePath());
            EXPECT_TRUE(part.frame.Inside(glm::vec2(size)))
                << "off screen: " << part.frame.min.x << "," << part.frame.min.y << " to "
                << part.frame.max.x << "," << part.frame.max.y;
            std::set<Color, ColourOrder> colours;
            for (const Text* text : part.root.GetComponentsInChildren<Text>())
                if (text->enabled() && !text->text().empty())
                    colours.insert(text->color());
            // With no colours the label loop in CheckPixels would have nothing to fail on, so an
            // empty set is a failure in itself.
            EXPECT_FALSE(colours.empty()) << "no label";
            CheckPixels(pixels, part.frame, colours);
            const std::vector<std::string> over = DrawnOver(world, part.root, part.frame);
            // The message is evaluated only when the check fails, so front() is never called on an
            // empty list.
            EXPECT_TRUE(over.empty()) << "covered by " << over.front();
        }
    }

    FramePixels Draw(const std::string& panel) {
        session->Draw();
        FramePixels pixels = session->ReadPixels();
        const std::filesystem::path file = folder / (panel + ".png");
        EXPECT_TRUE(WritePng(pixels, file));
        std::cout << "Panel screenshot: " << file.string() << '\n';
        return pixels;
    }

    // Every line of screen text the painter drew lies in the window and in its own rectangle.
    void CheckTextFits() const {
        const glm::vec2 window = session->mapping().window;
        for (const DrawnText& line : session->painter().drawnTexts()) {
            const LabelBox& box = line.box;
            EXPECT_TRUE(box.lo.x >= -kEdgeSlack && box.lo.y >= -kEdgeSlack &&
                        box.hi.x <= window.x + kEdgeSlack && box.hi.y <= window.y + kEdgeSlack)
                << '"' << line.text << "\" off the window at " << box.lo.x << "," << box.lo.y;
            // Against its own rectangle only the left and right ends of a line count; its height
            // is held to the window alone.
            EXPECT_TRUE(box.lo.x >= line.frame.lo.x - kEdgeSlack &&
                        box.hi.x <= line.frame.hi.x + kEdgeSlack)
                << '"' << line.text << "\" runs past its rectangle: " << box.lo.x << " to "
                << box.hi.x << " in " << line.frame.lo.x << " to " << line.frame.hi.x;
        }
    }

    // Lets colours be kept in a set. It compares three channels, so labels that share them are
    // checked once.
    struct ColourOrder {
        bool operator()(const Color& a, const Color& b) const {
            return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
        }
    };

    // More than a flat fill inside the rectangle, and each label colour drawn there.
    void CheckPixels(const FramePixels& pixels, const ScreenRect& frame,
                     const std::set<Color, ColourOrder>& textColours) const {
        const ScreenMapping mapping = session->mapping();
        // Screen y grows upwards and picture rows downwards, so the top edge, max.y, gives the
        // first row. At one unit per pixel in a window 720 high, y from 600 to 700 becomes rows 20
        // to 120.
        const glm::ivec2 lo =
            glm::max(glm::ivec2(mapping.ToWindow({frame.min.x, frame.max.y})), glm::ivec2(0));
        // The upper bounds are exclusive and clamped to the picture. A rectangle wholly outside
        // leaves no pixels to visit, and the colour count then fails.
        const glm::ivec2 hi = glm::min(glm::ivec2(mapping.ToWindow({frame.max.x, frame.min.y})),
                                       glm::ivec2(pixels.width, pixels.height));
        std::set<int> distinct;
        std::map<std::tuple<int, int, int>, int> textPixels;
        std::vector<glm::ivec3> wanted;
        for (const Color& colour : textColours)
            wanted.push_back(Encoded(colour));
        for (int y = lo.y; y < hi.y; ++y)
            for (int x = lo.x; x < hi.x; ++x) {
                // Signed ints let c - w go below zero before abs takes its size.
                const glm::ivec3 c(glm::ivec4(pixels.At(x, y)));
                // Sixteen levels of a channel share one bucket, so faint noise on a flat fill adds
                // few colours. For example (200, 100, 50) gives 12, 6 and 3, packed as 3171.
                distinct.insert((c.x / 16) << 8 | (c.y / 16) << 4 | (c.z / 16));
                for (const glm::ivec3& w : wanted)
                    if (glm::all(glm::lessThanEqual(glm::abs(c - w), glm::ivec3(kColourTolerance))))
                        ++textPixels[{w.x, w.y, w.z}];
            }
        EXPECT_GE(static_cast<int>(distinct.size()), kFewestColours) << "a flat rectangle";
        // Looking up a colour that was never seen adds it with a count of 0, which fails as it
        // should. The extra parentheses keep the commas in the braces from splitting the macro's
        // arguments.
        for (const glm::ivec3& w : wanted)
            EXPECT_GE((textPixels[{w.x, w.y, w.z}]), kFewestTextPixels)
                << "too few pixels of the label colour " << w.x << "," << w.y << "," << w.z;
    }

    // As a player steers, then one frame more for the hex under the worker to answer.
    void WalkOnto(glm::vec3 target) {
        // The walk advances the game through this callback, so its frames pump events like all the
        // others.
        fixture::WalkWithStick(*world.FindWithTag(kPlayerTag), target, [this] { Frames(1); });
        Frames(1);
    }

    void Click(const std::string& path) {
        GameObject* object = world.Find(path);
        // A failed ASSERT leaves only this helper; the test records the failure and goes on with
        // its next step.
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->GetComponent<Button>()->Click()) << path;
    }

    // A tap of the window's mouse at a window point, through SDL's queue.
    void Tap(glm::vec2 at) {
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event event{};
            event.type = type;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.button.x = static_cast<int>(at.x);
            event.button.y = static_cast<int>(at.y);
            SDL_PushEvent(&event);
        }
        // Press and release are both queued by now, so this single frame takes in the whole tap.
        Frames(1);
    }

    // Must stay declared before folder, whose initializer reads it.
    glm::ivec2 size;
    std::filesystem::path folder;
    // Declared before session, so the session built on this world is destroyed first.
    World world;
    std::unique_ptr<DesktopSession> session;
};

TEST_P(PanelScreenshots, EachPanelShowsLegiblyInItsPlace) {
    const std::string loading(kLoadScreenPath);
    Seconds(0.5f);
    Shoot("loading_screen", {PartAt(world, loading)});

    const std::string consent(kPrivacyWindowPath);
    // Waits at most 400 frames, about 6.7 s of game time, and looks the window up anew each frame
    // because it does not exist at first.
    for (int frame = 0; frame < 400 && !world.Find(consent); ++frame)
        Frames(1);
    ASSERT_TRUE(world.Find(consent)) << "a fresh store asks for consent";
    // The root is the whole window and the frame only its inner panel, so what the window itself
    // draws around or behind the panel does not count as covering it.
    Shoot("consent_window", {PartAt(world, consent, consent + "/Panel")});
    Click(std::string(kPrivacyAcceptButtonPath));

    RateUs::Instance()->gameObject().SetActive(true);
    Frames(1);
    const std::string rating = std::string(kRatingCanvasName) + "/" + std::string(kRateUsName);
    Shoot("rating_prompt", {PartAt(world, rating, rating + "/Panel")});
    Click(std::string(kRateCloseButtonPath));

    const std::vector<Ref<TabRes>>& tabs = UIManager::Instance()->Tabs_Res;
    ASSERT_FALSE(tabs.empty());
    Shoot("coin_tab", {PartAt(world, tabs.front()->gameObject().ScenePath())});
    // The coin tab is left out here and at Exit below, yet it is photographed again with the
    // others.
    for (const Ref<TabRes>& tab : tabs)
        if (tab->Type != ResourceType::Coin)
            tab->Active();
    // The tabs get 36 frames to move into place before PartAt measures them; measured earlier, the
    // rectangles would not match the picture.
    Seconds(0.6f);
    std::vector<PanelPart> resourceTabs;
    for (const Ref<TabRes>& tab : tabs)
        resourceTabs.push_back(PartAt(world, tab->gameObject().ScenePath()));
    Shoot("resource_tabs", resourceTabs);
    for (const Ref<TabRes>& tab : tabs)
        if (tab->Type != ResourceType::Coin)
            tab->Exit();
    Seconds(1.6f);  // the pulse and the slide out

    // Kept so the worker can step off the store hex again before the offers are photographed.
    const glm::vec3 home = world.FindWithTag(kPlayerTag)->transform().position();
    WalkOnto(HexCellCentre(1, -1, 1.f));
    ASSERT_TRUE(BuildUi::Instance()->gameObject().activeSelf()) << "the store hex opens the store";
    const std::string store(kStorePanelName);
    Shoot("store", {PartAt(world, store, store + "/Background")});
    WalkOnto(home);

    PopUpManager& offers = *PopUpManager::Instance();
    // The offers are switched on directly, without waiting for the game to make them, and each is
    // answered by its own button before the next is shown.
    offers.popUpCollect->gameObject().SetActive(true);
    Frames(1);
    Shoot("collect_all_offer", {PartAt(world, offers.popUpCollect->gameObject().ScenePath())});
    ASSERT_TRUE(offers.popUpCollect->ButtonReject->Click());
    Seconds(1.6f);  // the flying coins land

    offers.popUpBoost->gameObject().SetActive(true);
    Frames(1);
    Shoot("boost_offer", {PartAt(world, offers.popUpBoost->gameObject().ScenePath())});
    AdSdk& ads = world.System<AdSystem>().sdk();
    ASSERT_TRUE(offers.popUpBoost->GetBoostButton->Click());
    Frames(1);
    ASSERT_TRUE(ads.placeholder()) << "the reward button shows the rewarded ad";
    {
        SCOPED_TRACE("ad_placeholder");
        const FramePixels pixels = Draw("ad_placeholder");
        const AdPlaceholderLayout layout =
            AdPlaceholderLayout::ForWindow(session->mapping().window);
        const ScreenMapping mapping = session->mapping();
        const glm::vec2 a = mapping.ToScreen(layout.cardMin);
        const glm::vec2 b = mapping.ToScreen(layout.cardMax);
        // Turning the card's corners into screen points swaps top and bottom, so min and max sort
        // them again: rows 200 and 500 of a 720 window become y 520 and 220.
        CheckPixels(pixels, {glm::min(a, b), glm::max(a, b)}, {kAdPlaceholderText});
        // The ad has to be gone before the next offer, since Shoot fails while a placeholder is
        // up.
        Tap((layout.closeMin + layout.closeMax) * 0.5f);
        EXPECT_FALSE(ads.placeholder()) << "a tap on its close button closes the ad";
    }

    offers.popUpIncrease->gameObject().SetActive(true);
    Frames(1);
    Shoot("increase_offer", {PartAt(world, offers.popUpIncrease->gameObject().ScenePath())});
    ASSERT_TRUE(offers.popUpIncrease->GetIncreaseButton->Click());
    // An ad here is optional, and closed directly because the tap on its button was covered above.
    if (ads.placeholder())
        ads.ClosePlaceholder();
    Seconds(1.f);
    Shoot("countdown_tabs",
          {PartAt(world, offers.tabs[PopUpManager::kBoostTab].Tab->gameObject().ScenePath()),
           PartAt(world, offers.tabs[PopUpManager::kIncreaseTab].Tab->gameObject().ScenePath())});

    // A bought converter of a new kind brings the refund offer, as a purchase does; its kit is
    // taken as landed.
    Hex* converter = nullptr;
    // Takes the first hex that awaits a converter and is not open yet. A hex may have no
    // UpgradeAbility, so the pointer is tested before its build type is read.
    for (Hex* hex : world.FindObjectsOfType<Hex>()) {
        const UpgradeAbility* kitSite = hex->GetAbility<UpgradeAbility>();
        if (kitSite && kitSite->awaitedBuildType == BuildType::Converter &&
            hex->hexState != HexState::Open) {
            converter = hex;
            break;
        }
    }
    ASSERT_NE(converter, nullptr);
    // The type is set before the state, so whatever answers the change to Open already finds a
    // converter.
    converter->buildType = BuildType::Converter;
    converter->GetAbility<CheckStateAbility>()->ChangeState(HexState::Open);
    Seconds(0.5f);
    offers.CheckShowRefund(true);
    ASSERT_TRUE(offers.popUpRefund->gameObject().activeSelf());
    Frames(1);
    Shoot("refund_offer", {PartAt(world, offers.popUpRefund->gameObject().ScenePath())});
    ASSERT_TRUE(offers.popUpRefund->RefundButton->Click());

    const std::string canvas = "Canvas/";
    Click(canvas + std::string(kCheatsButtonName));
    Frames(1);
    Shoot("cheats_panel", {PartAt(world, canvas + std::string(kCheatsPanelName))});
    // The same button hides the panel again, so it cannot lie over the help panel photographed
    // next.
    Click(canvas + std::string(kCheatsButtonName));

    Click(canvas + std::string(kHelpButtonName));
    Frames(1);
    Shoot("help_panel", {PartAt(world, canvas + std::string(kHelpPanelName))});
}

INSTANTIATE_TEST_SUITE_P(Windows, PanelScreenshots,
                         ::testing::Values(glm::ivec2(1280, 720), glm::ivec2(720, 1280),
                                           glm::ivec2(640, 360)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& window) {
                             // Names each run by its size, such as 1280x720, the same form as its
                             // output folder; test names allow no spaces or punctuation.
                             return std::to_string(window.param.x) + "x" +
                                    std::to_string(window.param.y);
                         });

}  // namespace
}  // namespace hexisle
