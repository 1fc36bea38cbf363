// The display tests' environment: one Xvfb for the program.
#include <gtest/gtest.h>

#include "display/fixture/test_display.hpp"

namespace {
const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new hexisle::TestDisplay);
}  // namespace
