// The rating prompt: one registered prompt, hidden until shown, the store link built from the
// package identifier setting, and which button closes it.
#include "interface/rate_us.hpp"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "interface/store_page.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/url_opener.hpp"

namespace hexisle {
namespace {

// Exercises the rating prompt component and the functions that build its store link. The fixture
// makes its world current and puts a recorder behind the link opener, so a tap on the rating
// button is checked by reading the last argument of the recorded launch. Prompts register on a
// shared instance pointer, so the first to register keeps the place and a later one removes
// itself. The store page test stands apart: it changes a process-wide environment variable and
// puts it back at its end.
struct RatingPrompt : ::testing::Test {
    World world;
    RecordingProcessLauncher* launcher = nullptr;

    RatingPrompt() {
        world.MakeCurrent();
        auto recording = std::make_unique<RecordingProcessLauncher>();
        // The raw pointer has to be taken before the move, which empties the unique_ptr; from then
        // on the opener owns the recorder and the fixture only looks at it.
        launcher = recording.get();
        world.System<UrlOpener>().SetLauncher(std::move(recording));
    }
    RateUs& MakePrompt(const std::string& name = "RateUs") {
        return world.CreateObject(name).AddComponent<RateUs>();
    }
};

TEST_F(RatingPrompt, WaitsHiddenAndOnlyTheCloseButtonHidesItOnceShown) {
    RateUs& prompt = MakePrompt();
    EXPECT_FALSE(prompt.gameObject().activeSelf());
    EXPECT_EQ(RateUs::Instance(), &prompt);

    prompt.Show();
    ASSERT_TRUE(prompt.gameObject().activeSelf());
    prompt.SumbitClick();
    EXPECT_TRUE(prompt.gameObject().activeSelf()) << "rating leaves the prompt open";
    ASSERT_EQ(launcher->launches().size(), 1u);
    EXPECT_EQ(launcher->launches()[0].back(), "market://details?id=" + prompt.packageId);

    prompt.CloseClick();
    EXPECT_FALSE(prompt.gameObject().activeSelf());
    prompt.Show();
    EXPECT_TRUE(prompt.gameObject().activeSelf()) << "shown any number of times";
}

TEST_F(RatingPrompt, ALaterPromptDestroysItselfAndAVisibleOneStaysWhenAsked) {
    RateUs& first = MakePrompt();
    // Held through a Ref, because the object is gone after the next step and a plain reference
    // would dangle.
    const Ref<GameObject> second = MakePrompt("Second").gameObject();
    world.Step(0.02f);
    EXPECT_FALSE(second);
    EXPECT_EQ(RateUs::Instance(), &first);

    World other;
    other.MakeCurrent();
    GameObject& shown = other.CreateObject("Visible");
    shown.AddComponent<RateUs>().isNeedDisable = false;
    EXPECT_TRUE(shown.activeSelf());
}

TEST_F(RatingPrompt, APromptLeftInactiveInTheSceneShowsOnItsFirstShow) {
    GameObject& object = world.CreateObject("RateUs");
    // Switching the object off before adding the component puts off its waking, so the first Show
    // is also what wakes it.
    object.SetActive(false);
    RateUs& prompt = object.AddComponent<RateUs>();
    ASSERT_EQ(RateUs::Instance(), &prompt) << "found while it has not woken";
    prompt.Show();
    EXPECT_TRUE(object.activeSelf()) << "waking at Show must not hide it again";
}

TEST(StorePage, ThePackageIdentifierIsTheDefaultUnlessTheVariableSetsOne) {
    const char* saved = std::getenv(kPackageIdVariable);
    // Copied at once, since the setenv calls below may invalidate the pointer getenv returned;
    // after that the pointer serves only as a was-it-set flag.
    const std::string restore = saved ? saved : "";
    ::unsetenv(kPackageIdVariable);
    EXPECT_EQ(PackageIdentifier(), kDefaultPackageId);
    ::setenv(kPackageIdVariable, "", 1);
    EXPECT_EQ(PackageIdentifier(), kDefaultPackageId) << "empty counts as unset";
    ::setenv(kPackageIdVariable, "org.example.other", 1);
    EXPECT_EQ(PackageIdentifier(), "org.example.other");
    {
        World world;
        EXPECT_EQ(world.CreateObject("RateUs").AddComponent<RateUs>().packageId,
                  "org.example.other");
    }
    EXPECT_EQ(StorePageLink("org.example.other"), "market://details?id=org.example.other");
    if (saved)
        ::setenv(kPackageIdVariable, restore.c_str(), 1);
    else
        ::unsetenv(kPackageIdVariable);
}

}  // namespace
}  // namespace hexisle
