// The desktop's links: the privacy policy and rating buttons start the system's opener (a fake
// xdg-open on PATH here) with their addresses; an opener that fails or is missing is logged.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "content/start_scene.hpp"
#include "desktop/desktop_services.hpp"
#include "interface/rate_us.hpp"
#include "interface/startup/privacy_policy_page.hpp"
#include "interface/store_page.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/ui/button.hpp"
#include "program_run.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

// PATH set to one folder while it lives.
class ScopedPath {
  public:
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may not stay valid after the change. The folder need not exist yet: it is searched only when
    // a program is started by name.
    explicit ScopedPath(const std::filesystem::path& folder) {
        const char* path = std::getenv("PATH");
        saved_ = path ? path : "";
        setenv("PATH", folder.c_str(), 1);
    }
    // Puts back the value found at construction, so overlapping objects must end in reverse order
    // of their making, as nested scopes do.
    ~ScopedPath() { setenv("PATH", saved_.c_str(), 1); }
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

  private:
    std::string saved_;
};

// PATH holding only an xdg-open that writes its arguments, one per line, to `calls` and exits
// with `status`.
class FakeOpener {
  public:
    FakeOpener(const TempDir& dir, int status)
        : calls_(dir.path() / "calls.txt"), path_(dir.path() / "bin") {
        const std::filesystem::path bin = dir.path() / "bin";
        std::filesystem::create_directories(bin);
        // The temporary stream closes at the end of this statement, so the script is complete
        // before anything can start it. The interpreter is named by its full path, as the narrowed
        // PATH would not find it.
        std::ofstream(bin / "xdg-open")
            << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '" << calls_.string()
            << "'; done\nexit " << status << "\n";
        // A file made by a stream has no execute permission, and without it the script could not
        // be started.
        std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    }

    // Empty until the script has run with an argument, since its first append creates the file.
    [[nodiscard]] std::string Calls() const { return ReadAll(calls_); }

  private:
    std::filesystem::path calls_;
    ScopedPath path_;
};

// Steps frames (so the opener collects its children) until `done` or a few real seconds.
template <class Done>
void StepUntil(World& world, Done done) {
    // Running out of time is not reported here, so callers check their condition again afterwards.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
        world.Step(kHeadlessFrameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A missing object, an object without a Button and a click that is refused all give false.
bool Tap(World& world, std::string_view path) {
    GameObject* object = world.Find(path);
    Button* button = object ? object->GetComponent<Button>() : nullptr;
    return button && button->Click();
}

TEST(DesktopLinks, ThePolicyAndRateButtonsStartTheOpenerWithTheirAddresses) {
    TempDir dir("links");
    const FakeOpener opener(dir, 0);
    const RunOptions options = OptionsIn(dir.path() / "data", true);
    GameSession game(options, GameSession::LoadIsland(options));
    World& world = game.world();
    InstallDesktopServices(world);
    StepUntil(world, [&] { return world.Find(kPrivacyPolicyButtonPath) != nullptr; });
    ASSERT_TRUE(Tap(world, kPrivacyPolicyButtonPath));
    StepUntil(world, [&] { return !opener.Calls().empty(); });
    EXPECT_EQ(opener.Calls(), PrivacyPolicyAddress() + "\n");

    ASSERT_TRUE(Tap(world, kPrivacyAcceptButtonPath));
    RateUs* rating = RateUs::Instance();
    ASSERT_NE(rating, nullptr);
    rating->gameObject().SetActive(true);
    ASSERT_TRUE(Tap(world, kRateButtonPath));
    // The script appends, so the second tap's line follows the first one's.
    const std::string both =
        PrivacyPolicyAddress() + "\n" + StorePageLink(rating->packageId) + "\n";
    // Waiting for any text would end at once here, as the policy's line is already in the file.
    StepUntil(world, [&] { return opener.Calls() == both; });
    EXPECT_EQ(opener.Calls(), both);
}

TEST(DesktopLinks, AnOpenerThatFailsOrIsMissingIsLoggedWithTheReason) {
    TempDir dir("links_failing");
    World world;
    InstallDesktopServices(world);
    LogCapture log;
    {
        const FakeOpener failing(dir, 3);
        // True says only that the opener started; its exit status 3 turns up in the log while
        // frames are stepped.
        EXPECT_TRUE(world.System<UrlOpener>().Open("https://example.org/a"));
        StepUntil(world, [&] { return log.Contains("failed"); });
        EXPECT_TRUE(log.Contains("'xdg-open https://example.org/a' failed with status 3"));
    }
    // This folder is never created, so the start itself fails and the result can be checked
    // without stepping a frame.
    const ScopedPath empty(dir.path() / "nothing");
    EXPECT_FALSE(world.System<UrlOpener>().Open("https://example.org/b"));
    EXPECT_TRUE(log.Contains("Could not start xdg-open: No such file or directory"));
}

}  // namespace
}  // namespace hexisle::integration
