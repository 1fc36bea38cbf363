// Method hook marks: actions run before (prefix) and after (postfix) a marked method of an
// InitializableBehaviour, per behaviour. LogAttribute logs each call; ProfileAttribute logs the
// start and the end of each call with the time it took.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace hexisle {

class InitializableBehaviour;

namespace method_inject {

using HookAction = std::function<void(InitializableBehaviour& behaviour, std::string_view method)>;

// The base of every mark. Attach records the mark's actions for one behaviour and method (a
// later Attach replaces them); the entries go when the behaviour is destroyed.
class InjectPrefixAndPostfixAttribute
    : public std::enable_shared_from_this<InjectPrefixAndPostfixAttribute> {
  public:
    explicit InjectPrefixAndPostfixAttribute(HookAction prefix = {}, HookAction postfix = {})
        : _prefix(std::move(prefix)), _postfix(std::move(postfix)) {}
    virtual ~InjectPrefixAndPostfixAttribute() = default;
    InjectPrefixAndPostfixAttribute(const InjectPrefixAndPostfixAttribute&) = delete;
    InjectPrefixAndPostfixAttribute& operator=(const InjectPrefixAndPostfixAttribute&) = delete;

    void Initialize(HookAction prefix, HookAction postfix) {
        _prefix = std::move(prefix);
        _postfix = std::move(postfix);
    }
    // The mark must be owned by a std::shared_ptr (MethodMarks makes them so).
    void Attach(InitializableBehaviour& behaviour, std::string_view methodName);

    // What a patched method calls before and after its body.
    static void OnPrefix(InitializableBehaviour& behaviour, std::string_view method);
    static void OnPostfix(InitializableBehaviour& behaviour, std::string_view method);

    [[nodiscard]] static bool HasPrefix(std::int64_t instanceId, std::string_view method);
    [[nodiscard]] static bool HasPostfix(std::int64_t instanceId, std::string_view method);

  protected:
    HookAction _prefix;
    HookAction _postfix;
};

class InjectPrefixAttribute : public InjectPrefixAndPostfixAttribute {
  public:
    explicit InjectPrefixAttribute(HookAction prefix = {})
        : InjectPrefixAndPostfixAttribute(std::move(prefix), {}) {}
};

class InjectPostfixAttribute : public InjectPrefixAndPostfixAttribute {
  public:
    explicit InjectPostfixAttribute(HookAction postfix = {})
        : InjectPrefixAndPostfixAttribute({}, std::move(postfix)) {}
};

class LogAttribute : public InjectPrefixAndPostfixAttribute {
  public:
    LogAttribute();
    // "Executed (<scene path>, <method>)" at information level.
    static void Start(InitializableBehaviour& behaviour, std::string_view methodName);
};

// Measures one call at a time: a nested call of the same method on the same behaviour restarts
// the stopwatch.
class ProfileAttribute : public InjectPrefixAndPostfixAttribute {
  public:
    ProfileAttribute();
    void Start(InitializableBehaviour& behaviour, std::string_view methodName);
    void Stop(InitializableBehaviour& behaviour, std::string_view methodName);

  private:
    std::chrono::steady_clock::time_point _started{};
    bool _running = false;
};

// [d.]hh:mm:ss[.fffffff]: days only when there are any, seven fraction digits only when the
// fraction is not zero.
[[nodiscard]] std::string FormatDuration(std::chrono::nanoseconds duration);

}  // namespace method_inject
}  // namespace hexisle
