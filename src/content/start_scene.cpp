// The start scene's builder: its objects, their layout and the buttons' wiring.
#include "content/start_scene.hpp"

#include <string>

#include "content/game_scene.hpp"
#include "content/interface_boxes.hpp"
#include "content/scene_palette.hpp"
#include "interface/rate_us.hpp"
#include "interface/startup/game_manager.hpp"
#include "interface/startup/load_screen.hpp"
#include "interface/startup/open_url.hpp"
#include "interface/startup/privacy_policy_page.hpp"
#include "interface/startup/privacy_policy_window.hpp"
#include "platform/camera/camera.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"

namespace hexisle {
namespace {

// Builds the start scene in code and hands the loader, loading screen, consent window and rating
// prompt references to the objects they drive. RegisterStartScene only stores the builder.
// OpenStartScene prepares the world first and then loads the scene. The scene's three canvases
// sort at 0, 50 and 100, which decides what covers what. Taps reach the components through
// listeners that hold a Ref and check it on each tap. The loader's component comes last, because
// it needs the camera and the start canvas.
static_assert(GameManager::kGameSceneBuildIndex == kGameSceneIndex,
              "the loader must bring in the scene the game is registered under");

// Over the game's interface (sorting 0); the loading screen covers the prompt as well.
constexpr int kRatingSortingOrder = 50;
// The consent window lives on this canvas too, so it also covers the rating prompt at 50.
constexpr int kLoadingSortingOrder = 100;

// Shared by the consent window and the rating prompt, so a change here or in the rows and columns
// below moves both.
constexpr glm::vec2 kWindowSize{560.f, 420.f};
constexpr glm::vec2 kMessageSize{500.f, 200.f};
constexpr glm::vec2 kButtonSize{220.f, 72.f};
// Measured from the middle of the window. A button 72 high centred at -130 spans -166 to -94,
// inside the panel's lower edge at -210.
constexpr float kButtonRow = -130.f;
// Half the distance between the two button centres. Buttons 220 wide at -125 and 125 leave 30
// between them and 45 to each side of the 560 panel.
constexpr float kButtonColumn = 125.f;
// The 200 high message spans -40 to 160 here, which leaves 54 clear above the tops of the buttons
// at -94.
constexpr float kMessageRow = 60.f;
constexpr glm::vec2 kLoadingTextSize{400.f, 80.f};
constexpr int kTitleFontSize = TypeScale::kDisplay;
constexpr int kLoadingFontSize = TypeScale::kTitle;
constexpr int kMessageFontSize = TypeScale::kBody;
constexpr int kButtonFontSize = TypeScale::kHeading;

constexpr Color kStartBackdrop{0.16f, 0.45f, 0.62f, 1.f};
constexpr Color kLoadingBackdrop{0.10f, 0.30f, 0.45f, 1.f};
constexpr Color kDimmer{0.f, 0.f, 0.f, 0.6f};
constexpr Color kWindowColor{0.96f, 0.94f, 0.88f, 1.f};
constexpr Color kMessageColor{0.15f, 0.12f, 0.05f, 1.f};
constexpr Color kLinkColor{0.10f, 0.20f, 0.50f, 1.f};  // dark enough under white labels

constexpr std::string_view kBackdropName = "Backdrop";
constexpr std::string_view kTitleName = "Title";
constexpr std::string_view kPanelName = "Panel";
constexpr std::string_view kMessageName = "Message";
constexpr std::string_view kLabelName = "Label";
constexpr std::string_view kAcceptButtonName = "OkButton";
constexpr std::string_view kPolicyButtonName = "PolicyButton";
constexpr std::string_view kRateButtonName = "RateButton";
constexpr std::string_view kCloseButtonName = "CloseButton";

constexpr std::string_view kTitleText = "Hexisle";
constexpr std::string_view kConsentText =
    "We keep your progress on this device. Please read our privacy policy and accept it to "
    "play.";
constexpr std::string_view kAcceptLabel = "Accept";
constexpr std::string_view kPolicyLabel = "Privacy policy";
constexpr std::string_view kRatingText = "Enjoying the island? Rate us in the store!";
constexpr std::string_view kRateLabel = "Rate";
constexpr std::string_view kCloseLabel = "Later";

// All three canvases come from here and scale against the same short side, so the sizes above mean
// the same on each of them.
GameObject& ScreenCanvas(World& world, std::string_view name, int sortingOrder) {
    GameObject& object = world.CreateObject<RectTransform>(std::string(name));
    auto& canvas = object.AddComponent<Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    canvas.ScaleWithScreen(kLayoutShortSide);
    return object;
}

GameObject& Stretched(World& world, GameObject& parent, std::string_view name) {
    GameObject& object = world.CreateObject<RectTransform>(std::string(name), &parent.transform());
    // Anchors on opposite corners with no size delta make the rectangle follow the parent's,
    // whatever the screen's shape.
    RectOf(object).SetAnchors({0.f, 0.f}, {1.f, 1.f});
    RectOf(object).SetSizeDelta(glm::vec2(0.f));
    return object;
}

// Sets no anchors or pivot, so it relies on RectTransform's defaults, and the offset is measured
// from there.
GameObject& Centred(World& world, GameObject& parent, std::string_view name, glm::vec2 size,
                    glm::vec2 offset = glm::vec2(0.f)) {
    GameObject& object = world.CreateObject<RectTransform>(std::string(name), &parent.transform());
    RectOf(object).SetSizeDelta(size);
    RectOf(object).SetAnchoredPosition(offset);
    return object;
}

Text& AddText(GameObject& object, std::string_view text, int fontSize, Color color) {
    auto& label = object.AddComponent<Text>(std::string(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    return label;
}

// The caption is a child stretched over the button, so it follows the button's size. The button
// comes back without a listener, and the caller must add one.
Button& AddButton(World& world, GameObject& parent, std::string_view name, std::string_view label,
                  glm::vec2 offset, Color color) {
    GameObject& object = Centred(world, parent, name, kButtonSize, offset);
    object.AddComponent<Image>().SetColor(color);
    AddText(Stretched(world, object, kLabelName), label, kButtonFontSize,
            ScenePalette::kButtonLabel);
    return object.AddComponent<Button>();
}

// Shown until the game scene is in; then the loader switches it off with the camera.
GameObject& AddStartCanvas(World& world) {
    GameObject& canvas = ScreenCanvas(world, kStartCanvasName, 0);
    Stretched(world, canvas, kBackdropName).AddComponent<Image>().SetColor(kStartBackdrop);
    // Twice the loading text's box, 800 by 160, to hold the larger title font.
    AddText(Centred(world, canvas, kTitleName, kLoadingTextSize * 2.f), kTitleText, kTitleFontSize,
            ScenePalette::kButtonLabel);
    return canvas;
}

// Hidden at first; the loading screen opens it.
GameObject& AddPrivacyWindow(World& world, GameObject& canvas) {
    // A sibling of the load screen rather than its child, so switching that screen's object off
    // leaves this window as it was.
    GameObject& window = Stretched(world, canvas, kPrivacyWindowName);
    window.AddComponent<Image>().SetColor(kDimmer);  // keeps taps off the paused game
    auto& consent = window.AddComponent<PrivacyPolicyWindow>();
    // The component sits on the very object it is given as its window.
    consent.Window = window;

    GameObject& panel = Centred(world, window, kPanelName, kWindowSize);
    panel.AddComponent<Image>().SetColor(kWindowColor);
    AddText(Centred(world, panel, kMessageName, kMessageSize, {0.f, kMessageRow}), kConsentText,
            kMessageFontSize, kMessageColor);

    // The window's buttons sit on the window object so their paths stay short.
    Button& accept = AddButton(world, window, kAcceptButtonName, kAcceptLabel,
                               {kButtonColumn, kButtonRow}, ScenePalette::kPanel);
    // The Ref is captured instead of the component's address, so a tap that comes after the
    // component is gone finds null and does nothing.
    accept.AddListener([consentRef = Ref<PrivacyPolicyWindow>(consent)] {
        if (PrivacyPolicyWindow* target = consentRef.get())
            target->OkButton();
    });
    Button& policy = AddButton(world, window, kPolicyButtonName, kPolicyLabel,
                               {-kButtonColumn, kButtonRow}, kLinkColor);
    auto& opener = policy.gameObject().AddComponent<OpenURL>();
    // The address is asked for once, while the scene is built, and kept in the listener.
    policy.AddListener([openerRef = Ref<OpenURL>(opener), address = PrivacyPolicyAddress()] {
        if (OpenURL* target = openerRef.get())
            target->URLopen(address);
    });
    // Switched off last, so its children, components and listeners are all added while the window
    // is active.
    window.SetActive(false);
    return window;
}

void AddLoadingCanvas(World& world) {
    GameObject& canvas = ScreenCanvas(world, kLoadingCanvasName, kLoadingSortingOrder);
    GameObject& screen = Stretched(world, canvas, kLoadScreenName);
    screen.AddComponent<Image>().SetColor(kLoadingBackdrop);
    // Starts with the first of the loading texts, so the screen is not blank before LoadScreen has
    // touched it.
    Text& text =
        AddText(Centred(world, screen, kLoadingTextName, kLoadingTextSize),
                LoadScreen::kLoadingTexts[0], kLoadingFontSize, ScenePalette::kButtonLabel);
    auto& loading = screen.AddComponent<LoadScreen>();
    loading.TextLoad = text;
    // The window goes on the loading canvas after the screen, and this link is how the load screen
    // finds it.
    loading.privacyWindow = AddPrivacyWindow(world, canvas);
}

void AddRatingCanvas(World& world) {
    GameObject& canvas = ScreenCanvas(world, kRatingCanvasName, kRatingSortingOrder);
    GameObject& prompt = Stretched(world, canvas, kRateUsName);
    prompt.AddComponent<Image>().SetColor(kDimmer);
    GameObject& panel = Centred(world, prompt, kPanelName, kWindowSize);
    panel.AddComponent<Image>().SetColor(kWindowColor);
    AddText(Centred(world, panel, kMessageName, kMessageSize, {0.f, kMessageRow}), kRatingText,
            kMessageFontSize, kMessageColor);
    // Awake hides the prompt once the scene is built.
    auto& rating = prompt.AddComponent<RateUs>();
    // Both listeners copy this one Ref, so neither keeps a bare pointer to the prompt.
    const Ref<RateUs> ratingRef(rating);
    // The buttons hang on the full-size prompt, not on the panel. Both share one middle, so the
    // offsets still fall inside the panel.
    AddButton(world, prompt, kRateButtonName, kRateLabel, {kButtonColumn, kButtonRow},
              ScenePalette::kPanel)
        .AddListener([ratingRef] {
            if (RateUs* target = ratingRef.get())
                target->SumbitClick();
        });
    AddButton(world, prompt, kCloseButtonName, kCloseLabel, {-kButtonColumn, kButtonRow},
              kLinkColor)
        .AddListener([ratingRef] {
            if (RateUs* target = ratingRef.get())
                target->CloseClick();
        });
}

// The order matters at the end: the manager's two links need the camera and the start canvas to
// exist already.
void BuildStartScene(World& world) {
    GameObject& loader = world.CreateObject(std::string(kGameManagerName));
    // Left untagged, so it never takes the game camera's place as the main camera.
    GameObject& camera = world.CreateObject(std::string(kStartCameraName));
    camera.AddComponent<Camera>();
    GameObject& startCanvas = AddStartCanvas(world);
    AddLoadingCanvas(world);
    AddRatingCanvas(world);
    auto& manager = loader.AddComponent<GameManager>();
    manager.cameraUI = camera;
    manager.canvasUI = startCanvas;
}

}  // namespace

// The builder captures nothing and works on the world it is handed, so no reference to this world
// is kept inside the callback.
void RegisterStartScene(World& world) {
    world.RegisterScene(kStartSceneIndex, std::string(kStartSceneName),
                        [](World& into, Scene&) { BuildStartScene(into); });
}

void OpenStartScene(World& world) {
    PrepareGameWorld(world);
    world.LoadSceneNow(kStartSceneIndex);
}

}  // namespace hexisle
