// Opening addresses: refused addresses change nothing, accepted ones reach the opener as one
// argument, and the POSIX launcher starts programs without a shell.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/spawn_process_launcher.hpp"
#include "platform/services/url_opener.hpp"

namespace hexisle {
namespace {

// Checks which addresses are passed on and what exactly is started for them, first with a launcher
// that records and then with the one that starts real processes. The fixture hands its recording
// launcher over to the world's UrlOpener and keeps a plain pointer to read the recorded argument
// lists; that pointer holds while the opener keeps this launcher. The world is declared before the
// opener reference because the reference is initialised from it. The process tests use no world
// and need sh, readlink and a /proc directory.
struct UrlOpenerTest : ::testing::Test {
    World world;
    UrlOpener& opener = world.System<UrlOpener>();
    RecordingProcessLauncher* launcher = nullptr;

    UrlOpenerTest() {
        auto recording = std::make_unique<RecordingProcessLauncher>();
        launcher = recording.get();
        opener.SetLauncher(std::move(recording));
    }
};

TEST_F(UrlOpenerTest, BadAddressesAreLoggedAndOpenNothing) {
    // The javascript and file entries have a well-formed scheme, so they test the list of allowed
    // schemes; the others test the form: nothing before the colon, a leading digit, a space or a
    // line break.
    const char* refused[] = {
        "",
        "javascript:alert(1)",
        "file:///etc/passwd",
        "www.example.com",  // no scheme
        "://example.com",
        "1http://example.com",
        "https://example.com/a b",
        "https://example.com/\n--help",
    };
    for (const char* url : refused) {
        // A fresh capture for each address lets the count be exactly one.
        LogCapture log;
        EXPECT_FALSE(opener.Open(url)) << url;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << url;
    }
    // The eight characters of the scheme part come on top, so the length is kMaxLength + 9.
    EXPECT_FALSE(opener.Open(std::string(UrlOpener::kMaxLength + 1, 'a').insert(0, "https://")));
    EXPECT_TRUE(launcher->launches().empty());
}

TEST_F(UrlOpenerTest, AddressGoesToTheOpenerAsOneArgument) {
    const std::vector<std::string> accepted = {
        "market://details?id=com.example.hexisle",
        "HTTPS://example.com/privacy?a=1&b=$(reboot);echo",
        "mailto:support@example.com",
        "http://example.com",
    };
    for (const std::string& url : accepted)
        EXPECT_TRUE(opener.Open(url)) << url;
    // A fatal check, since the loop below indexes the launches by the position of the address.
    ASSERT_EQ(launcher->launches().size(), accepted.size());
    // The address must arrive as written: capitals, & and $( ) stay in one single argument.
    for (std::size_t i = 0; i < accepted.size(); ++i)
        EXPECT_EQ(launcher->launches()[i], (std::vector<std::string>{"xdg-open", accepted[i]}));
}

TEST_F(UrlOpenerTest, OpenerThatCannotStartIsLogged) {
    launcher->SetSucceeds(false);
    LogCapture log;
    EXPECT_FALSE(opener.Open("https://example.com"));
    EXPECT_TRUE(log.Contains("Could not open address: https://example.com"));
}

TEST_F(UrlOpenerTest, SchemesAndCommandAreSettings) {
    // The new list replaces the default one, so market is now refused, and the capitals in the
    // setting still match a lower-case address.
    opener.SetAllowedSchemes({"HTTPS"});
    opener.SetCommand({"open", "-g"});
    EXPECT_FALSE(opener.Open("market://details?id=x"));
    EXPECT_TRUE(opener.Open("https://example.com"));
    // The command's own words come first and the address is appended as the last argument.
    EXPECT_EQ(launcher->launches().back(),
              (std::vector<std::string>{"open", "-g", "https://example.com"}));
    EXPECT_EQ(UrlOpener::SchemeOf("Market://x"), "market");
}

// Waits, a little at a time, for the launcher's children to end.
void Drain(SpawnProcessLauncher& launcher) {
    // At most 500 waits of 10 ms, about five seconds; Poll is what notices ended children and
    // lowers the count.
    for (int i = 0; i < 500 && launcher.runningCount() > 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        launcher.Poll();
    }
    // A failure here leaves just this function, and the calling test goes on.
    ASSERT_EQ(launcher.runningCount(), 0u);
}

TEST(SpawnProcessLauncher, StartsWithoutAShellAndLogsFailures) {
    SpawnProcessLauncher launcher;
    LogCapture log;
    // One argument with shell syntax in it: a shell would run the `false`; sh -c does not see it.
    const std::vector<std::string> quiet = {
        "sh", "-c", "[ \"$1\" = 'a;false' ] && [ \"$(readlink /proc/self/fd/0)\" = /dev/null ]",
        "sh", "a;false"};
    ASSERT_TRUE(launcher.Launch(quiet));
    Drain(launcher);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "the argument arrived whole, stdin was /dev/null";

    // Launch succeeds because the program did start; its exit status is logged later, when it is
    // polled.
    ASSERT_TRUE(launcher.Launch(std::vector<std::string>{"false"}));
    Drain(launcher);
    EXPECT_TRUE(log.Contains("'false' failed with status 1"));

    EXPECT_FALSE(launcher.Launch(std::vector<std::string>{"hexisle-no-such-opener"}));
    EXPECT_TRUE(log.Contains("Could not start hexisle-no-such-opener"));
}

}  // namespace
}  // namespace hexisle
