// Method hooks: patching once per class and method, per-behaviour actions, the log and profile
// marks, and the entries leaving with their behaviour.
#include "frame/injector_methods.hpp"

#include <gtest/gtest.h>

#include "frame/initializable_behaviour.hpp"
#include "frame/method_marks.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

using method_inject::FormatDuration;
using method_inject::InjectPrefixAndPostfixAttribute;

// Shared by the hook actions and the body of Dig, so the order of its lines is the order in which
// they ran. A test that reads it has to clear it first.
std::vector<std::string> gJournal;

// Marks Dig with its own actions, Rest with a log mark; Idle is unmarked.
class Digger : public InitializableBehaviour {
  public:
    // A mark is tied to its method by the name alone, so the string here must match the one the
    // method gives to HookedCall.
    void DeclareMethodMarks(MethodMarks& marks) override {
        // The actions capture nothing and receive the behaviour and method name as arguments, so
        // they report whichever object is being called.
        marks.Mark<InjectPrefixAndPostfixAttribute>(
            "Dig",
            [](InitializableBehaviour& b, std::string_view m) {
                gJournal.push_back("before " + b.name() + "." + std::string(m));
            },
            [](InitializableBehaviour& b, std::string_view m) {
                gJournal.push_back("after " + b.name() + "." + std::string(m));
            });
        marks.Mark<method_inject::LogAttribute>("Rest");
        InitializableBehaviour::DeclareMethodMarks(marks);
    }
    void Dig() {
        // The prefix runs when this object is built and the postfix when it leaves scope, after
        // the body. It needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, and the postfix would run before the digging.
        const HookedCall hook(*this, "Dig");
        gJournal.push_back(name() + " digs");
    }
    // An empty body, so whatever is logged comes from the hook.
    void Rest() { const HookedCall hook(*this, "Rest"); }
};

// Carries just the profile mark, so the log lines of its test come from that mark alone.
class Profiled : public InitializableBehaviour {
  public:
    void DeclareMethodMarks(MethodMarks& marks) override {
        marks.Mark<method_inject::ProfileAttribute>("Work");
    }
    void Work() { const HookedCall hook(*this, "Work"); }
};

// Owns its strings, because the back end is handed string views.
struct Patch {
    std::string method;
    std::string prefix;
};

TEST(MethodHooks, PatchesOncePerMethodAndRunsEachBehavioursOwnActions) {
    World world;
    gJournal.clear();
    auto& first = world.CreateObject("First").AddComponent<Digger>();
    auto& second = world.CreateObject("Second").AddComponent<Digger>();
    auto& untouched = world.CreateObject("Untouched").AddComponent<Digger>();
    std::vector<Patch> patches;
    const InjectorMethods::PatchBackend inPlace = InjectorMethods::InPlacePatch();
    // Notes the request and then passes it to the real back end, so the patches can be counted and
    // the hooks still work in the calls below.
    const auto recording = [&](std::type_index type, std::string_view method, std::type_index pre,
                               std::string_view preName, std::type_index post,
                               std::string_view postName) {
        patches.push_back({std::string(method), std::string(preName)});
        inPlace(type, method, pre, preName, post, postName);
    };
    InjectorMethods::Inject(first, recording);
    InjectorMethods::Inject(second, recording);
    // Two injected objects with two marked methods each, yet two patches and not four: the second
    // object of the class finds both methods patched. Stops here on failure because the next lines
    // index the list.
    ASSERT_EQ(patches.size(), 2u);
    EXPECT_EQ(patches[0].method, "Dig");
    EXPECT_EQ(patches[1].method, "Rest");
    EXPECT_EQ(patches[0].prefix, "OnPrefix");

    first.Dig();
    // The method is patched for the whole class, but this object was never injected and has no
    // actions of its own, so just its body is recorded.
    untouched.Dig();
    EXPECT_EQ(gJournal, (std::vector<std::string>{"before First.Dig", "First digs",
                                                  "after First.Dig", "Untouched digs"}));

    LogCapture log;
    second.Rest();
    // Called twice to show that the hook stays in place after it has run.
    second.Rest();
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (std::vector<std::string>{"Executed (Second, Rest)", "Executed (Second, Rest)"}));
}

TEST(MethodHooks, EntriesLeaveWithTheirBehaviour) {
    World world;
    auto& digger = world.CreateObject("Digger").AddComponent<Digger>();
    InjectorMethods::Inject(digger, InjectorMethods::InPlacePatch());
    // Taken before the object is destroyed, as the entries are looked up by this number
    // afterwards.
    const std::int64_t id = digger.instanceId();
    EXPECT_TRUE(InjectPrefixAndPostfixAttribute::HasPrefix(id, "Dig"));
    EXPECT_TRUE(InjectPrefixAndPostfixAttribute::HasPostfix(id, "Dig"));
    // Rest carries the log mark, which does not register an entry here.
    EXPECT_FALSE(InjectPrefixAndPostfixAttribute::HasPostfix(id, "Rest"));

    // No explicit removal is called: destroying the object is enough to clear its entries.
    world.DestroyImmediate(digger.gameObject());
    EXPECT_FALSE(InjectPrefixAndPostfixAttribute::HasPrefix(id, "Dig"));
    EXPECT_FALSE(InjectPrefixAndPostfixAttribute::HasPostfix(id, "Dig"));
    EXPECT_FALSE(InjectPrefixAndPostfixAttribute::HasPrefix(id, "Rest"));
}

TEST(MethodHooks, ProfileLogsStartAndFinishWithTheDuration) {
    World world;
    GameObject& parent = world.CreateObject("Mine");
    // Placed under a parent so that the log shows the full path, Mine/Drill, and not just the
    // name.
    auto& profiled = world.CreateObject("Drill", &parent.transform()).AddComponent<Profiled>();
    InjectorMethods::Inject(profiled, InjectorMethods::InPlacePatch());
    LogCapture log;
    profiled.Work();
    const std::vector<std::string> lines = log.Messages(LogLevel::Info);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Execution started (Mine/Drill, Work)");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // It ends before the last digit of the seconds, which leaves room for any run under ten
    // seconds.
    EXPECT_EQ(lines[1].rfind("Execution finished (Mine/Drill, Work): 00:00:0", 0), 0u) << lines[1];
}

TEST(MethodHooks, DurationsReadLikeStandardTimeSpans) {
    using namespace std::chrono;
    // The fraction has seven digits, in steps of 100 nanoseconds, and is left out when it is zero.
    // Smaller parts are cut off and not rounded: 250 nanoseconds give 2 steps. Days appear only
    // when there are some, so 26 hours become 1.02.
    const struct {
        nanoseconds duration;
        std::string text;
    } cases[] = {
        {nanoseconds(0), "00:00:00"},
        {milliseconds(1500), "00:00:01.5000000"},
        {nanoseconds(250), "00:00:00.0000002"},
        {hours(26) + minutes(3) + seconds(4) + nanoseconds(100), "1.02:03:04.0000001"},
        {hours(24 * 12), "12.00:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDuration(c.duration), c.text);
}

}  // namespace
}  // namespace hexisle
