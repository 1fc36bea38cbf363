// Test helper for the validators' tests: a structure broken on purpose and what the validator
// must say about it, as one row of a table of cases.
#pragma once

#include <functional>
#include <ostream>

namespace hexisle::validator_test {

template <class Scene>
struct BreakCase {
    const char* invariant;  // as the validator words it
    const char* about;      // whose scene path the message names
    std::function<void(Scene&)> breakIt;
};

template <class Scene>
void PrintTo(const BreakCase<Scene>& breakCase, std::ostream* out) {
    *out << breakCase.invariant;
}

}  // namespace hexisle::validator_test
