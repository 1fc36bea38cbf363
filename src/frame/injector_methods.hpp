// InjectorMethods: applies the hook marks of a behaviour's methods. The patching backend makes
// a class's method call the prefix and postfix entry points; InPlacePatch is the one this code
// base uses: a marked method opens a HookedCall, which calls them once the method is patched.
//
//   void Collect() {
//       const HookedCall hook(*this, "Collect");
//       ...
//   }
#pragma once

#include <exception>
#include <functional>
#include <string_view>
#include <typeindex>

#include "frame/method_hook_marks.hpp"

namespace hexisle {

class InitializableBehaviour;

class InjectorMethods {
  public:
    // (class to patch, method, class holding the prefix, prefix name, class holding the
    // postfix, postfix name).
    using PatchBackend = std::function<void(
        std::type_index classToPatch, std::string_view method, std::type_index prefixHolder,
        std::string_view prefixName, std::type_index postfixHolder, std::string_view postfixName)>;

    // Attaches every mark of target's methods (its own class's, then its bases'), and hands
    // each (class, method, mark kind) to the backend once per run, however many behaviours of
    // the class are injected.
    static void Inject(InitializableBehaviour& target, const PatchBackend& doPatch);

    // Marks the method as patched for HookedCall.
    [[nodiscard]] static PatchBackend InPlacePatch();
    [[nodiscard]] static bool IsPatched(std::type_index type, std::string_view method);
};

// Runs OnPrefix at construction and OnPostfix at the end of the scope, if the behaviour's class
// has the method patched. A method that throws skips its postfix, like a patched method would.
class HookedCall {
  public:
    HookedCall(InitializableBehaviour& behaviour, std::string_view method);
    ~HookedCall();
    HookedCall(const HookedCall&) = delete;
    HookedCall& operator=(const HookedCall&) = delete;

  private:
    InitializableBehaviour& behaviour_;
    std::string_view method_;
    bool patched_;
    int exceptionsAtStart_ = std::uncaught_exceptions();
};

}  // namespace hexisle
