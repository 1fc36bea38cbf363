// InjectorMethods: attaching marks, handing each marked method to the backend once, and the
// in-place backend that HookedCall reads.
#include "frame/injector_methods.hpp"

#include <set>
#include <string>
#include <unordered_map>

#include "frame/initializable_behaviour.hpp"
#include "frame/method_marks.hpp"
#include "platform/core/log.hpp"

namespace hexisle {
namespace {

using MethodNames = std::set<std::string, std::less<>>;

// Per class, the methods already handed to a backend (every mark is of one kind).
std::unordered_map<std::type_index, MethodNames>& HandedToBackend() {
    static std::unordered_map<std::type_index, MethodNames> injected;
    return injected;
}

std::unordered_map<std::type_index, MethodNames>& Patched() {
    static std::unordered_map<std::type_index, MethodNames> patched;
    return patched;
}

}  // namespace

void InjectorMethods::Inject(InitializableBehaviour& target, const PatchBackend& doPatch) {
    using method_inject::InjectPrefixAndPostfixAttribute;
    MethodMarks marks;
    target.DeclareMethodMarks(marks);
    const std::type_index type(typeid(target));
    // Every mark derives from the base mark, which is the kind each one resolves to.
    const std::type_index kind(typeid(InjectPrefixAndPostfixAttribute));
    for (const MethodMarks::Marked& marked : marks.marked()) {
        marked.mark->Attach(target, marked.method);
        MethodNames& done = HandedToBackend()[type];
        if (done.contains(marked.method))
            continue;
        doPatch(type, marked.method, kind, "OnPrefix", kind, "OnPostfix");
        done.insert(marked.method);
    }
}

InjectorMethods::PatchBackend InjectorMethods::InPlacePatch() {
    return
        [](std::type_index classToPatch, std::string_view method, std::type_index, std::string_view,
           std::type_index, std::string_view) { Patched()[classToPatch].emplace(method); };
}

bool InjectorMethods::IsPatched(std::type_index type, std::string_view method) {
    const auto it = Patched().find(type);
    return it != Patched().end() && it->second.contains(method);
}

HookedCall::HookedCall(InitializableBehaviour& behaviour, std::string_view method)
    : behaviour_(behaviour),
      method_(method),
      patched_(InjectorMethods::IsPatched(typeid(behaviour), method)) {
    if (patched_)
        method_inject::InjectPrefixAndPostfixAttribute::OnPrefix(behaviour_, method_);
}

HookedCall::~HookedCall() {
    if (!patched_ || std::uncaught_exceptions() != exceptionsAtStart_)
        return;
    try {
        method_inject::InjectPrefixAndPostfixAttribute::OnPostfix(behaviour_, method_);
    } catch (const std::exception& e) {
        Log::Error(e.what(), &behaviour_);
    }
}

}  // namespace hexisle
