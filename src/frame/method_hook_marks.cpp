// Method hook marks: the shared per-behaviour tables and the log and profile actions.
#include "frame/method_hook_marks.hpp"

#include <cstdio>
#include <map>

#include "frame/initializable_behaviour.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle::method_inject {
namespace {

// Runs extra actions before and after methods of a behaviour, found through two process-wide
// tables keyed by instance id and method name. Attach fills the tables, and a marked method then
// reaches its entry through OnPrefix and OnPostfix, which do nothing when no entry matches. Each
// entry shares ownership of its mark, so actions that use the mark's own state stay valid while
// they are attached. A destroy action registered on the behaviour takes the entry out again.
struct HookEntry {
    std::shared_ptr<InjectPrefixAndPostfixAttribute> owner;  // keeps the mark's state alive
    HookAction action;
};
// By behaviour instance id, then method name.
using HookTable = std::map<std::int64_t, std::map<std::string, HookEntry, std::less<>>>;

// Built on first use, so a mark attached during static initialization of another source file still
// finds a constructed table.
HookTable& Prefixes() {
    static HookTable table;
    return table;
}
HookTable& Postfixes() {
    static HookTable table;
    return table;
}

// The destroy action holds the table by reference, which works because both tables are static, and
// owns a copy of the method name, since the view may not live that long. Attaching twice to one
// method registers two destroy actions; the second finds nothing left and does no harm.
void Enter(HookTable& table, InitializableBehaviour& behaviour, std::string_view method,
           HookEntry entry) {
    const std::int64_t id = behaviour.instanceId();
    table[id][std::string(method)] = std::move(entry);
    behaviour.RegisterDestroyAction(DestroyAction([&table, id, name = std::string(method)] {
        const auto forBehaviour = table.find(id);
        if (forBehaviour == table.end())
            return;
        forBehaviour->second.erase(name);
        // Dropping the emptied inner map keeps ids of destroyed behaviours from piling up.
        if (forBehaviour->second.empty())
            table.erase(forBehaviour);
    }));
}

// The pointer is valid only until that entry is erased. The transparent std::less<> lets the view
// be searched without building a string.
const HookEntry* Lookup(const HookTable& table, std::int64_t id, std::string_view method) {
    const auto forBehaviour = table.find(id);
    if (forBehaviour == table.end())
        return nullptr;
    const auto entry = forBehaviour->second.find(method);
    return entry == forBehaviour->second.end() ? nullptr : &entry->second;
}

void Run(const HookTable& table, InitializableBehaviour& behaviour, std::string_view method) {
    if (const HookEntry* entry = Lookup(table, behaviour.instanceId(), method)) {
        // The copy also shares ownership of the mark, so the action can finish even if its own
        // entry is replaced or erased meanwhile.
        const HookEntry running = *entry;  // the action may change the table
        running.action(behaviour, method);
    }
}

std::string Describe(const InitializableBehaviour& behaviour, std::string_view method) {
    std::string text(1, '(');
    text.append(behaviour.gameObject().ScenePath()).append(", ").append(method).append(1, ')');
    return text;
}

}  // namespace

// Only actions that are set are entered, so a mark with just a postfix leaves an earlier mark's
// prefix in place. The actions are copied: a later Initialize does not change what is already
// attached.
void InjectPrefixAndPostfixAttribute::Attach(InitializableBehaviour& behaviour,
                                             std::string_view methodName) {
    if (_prefix)
        Enter(Prefixes(), behaviour, methodName, {shared_from_this(), _prefix});
    if (_postfix)
        Enter(Postfixes(), behaviour, methodName, {shared_from_this(), _postfix});
}

void InjectPrefixAndPostfixAttribute::OnPrefix(InitializableBehaviour& behaviour,
                                               std::string_view method) {
    Run(Prefixes(), behaviour, method);
}

void InjectPrefixAndPostfixAttribute::OnPostfix(InitializableBehaviour& behaviour,
                                                std::string_view method) {
    Run(Postfixes(), behaviour, method);
}

bool InjectPrefixAndPostfixAttribute::HasPrefix(std::int64_t instanceId, std::string_view method) {
    return Lookup(Prefixes(), instanceId, method) != nullptr;
}

bool InjectPrefixAndPostfixAttribute::HasPostfix(std::int64_t instanceId, std::string_view method) {
    return Lookup(Postfixes(), instanceId, method) != nullptr;
}

// Start is static and needs no mark state; the empty postfix means Attach adds no postfix entry.
LogAttribute::LogAttribute() : InjectPrefixAndPostfixAttribute(&LogAttribute::Start, {}) {}

void LogAttribute::Start(InitializableBehaviour& behaviour, std::string_view methodName) {
    Log::Info("Executed " + Describe(behaviour, methodName), &behaviour);
}

// The actions capture this, so they can be set only once the object exists, and they rely on the
// entry's owner to keep it alive.
ProfileAttribute::ProfileAttribute() {
    Initialize([this](InitializableBehaviour& b, std::string_view m) { Start(b, m); },
               [this](InitializableBehaviour& b, std::string_view m) { Stop(b, m); });
}

void ProfileAttribute::Start(InitializableBehaviour& behaviour, std::string_view methodName) {
    Log::Info("Execution started " + Describe(behaviour, methodName), &behaviour);
    // Read after logging, so the time the start message takes is not measured.
    _started = std::chrono::steady_clock::now();
    _running = true;
}

void ProfileAttribute::Stop(InitializableBehaviour& behaviour, std::string_view methodName) {
    // Read before the text is built and logged, for the same reason. A Stop without a running
    // Start reports zero.
    const auto elapsed =
        _running ? std::chrono::steady_clock::now() - _started : std::chrono::nanoseconds(0);
    Log::Info("Execution finished " + Describe(behaviour, methodName) + ": " +
                  FormatDuration(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed)),
              &behaviour);
    _running = false;
}

// Example: 90,061.5 s is 900,615,000,000 ticks, so 90,061 whole seconds and a fraction of
// 5,000,000; that gives 1 day, 25 % 24 = 1 hour, 1501 % 60 = 1 minute and 1 second,
// "1.01:01:01.5000000". Anything under 100 ns is dropped.
std::string FormatDuration(std::chrono::nanoseconds duration) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;  // 100 ns ticks
    const std::int64_t ticks = duration.count() / 100;
    const std::int64_t totalSeconds = ticks / kTicksPerSecond;
    const std::int64_t fraction = ticks % kTicksPerSecond;
    const std::int64_t days = totalSeconds / 86'400;
    char text[64];
    int length = 0;
    if (days > 0)
        length = std::snprintf(text, sizeof text, "%lld.", static_cast<long long>(days));
    length += std::snprintf(text + length, sizeof text - length, "%02lld:%02lld:%02lld",
                            static_cast<long long>(totalSeconds / 3600 % 24),
                            static_cast<long long>(totalSeconds / 60 % 60),
                            static_cast<long long>(totalSeconds % 60));
    if (fraction != 0)
        std::snprintf(text + length, sizeof text - length, ".%07lld",
                      static_cast<long long>(fraction));
    return text;
}

}  // namespace hexisle::method_inject
