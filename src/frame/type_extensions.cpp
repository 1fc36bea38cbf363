// Demangling of class names for messages.
#include "frame/type_extensions.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace hexisle::TypeExtensions {

// Turns a runtime type into readable text through the C++ ABI demangler, falling back to the raw
// name when demangling fails.
std::string TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    constexpr std::string_view kOwnNamespace = "hexisle::";
    // Template arguments can carry the prefix too; searching resumes at the erased position, where
    // the remaining text has moved up.
    for (std::size_t at = name.find(kOwnNamespace); at != std::string::npos;
         at = name.find(kOwnNamespace, at))
        name.erase(at, kOwnNamespace.size());
    return name;
}

}  // namespace hexisle::TypeExtensions
