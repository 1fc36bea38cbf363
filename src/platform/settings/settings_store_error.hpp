// The error raised when a settings file cannot be used as the game's store.
#pragma once

#include <stdexcept>
#include <string>

namespace hexisle {

// Raised instead of starting with an empty store, which would later overwrite the progress kept
// in the file; the message names the file and the problem.
class SettingsStoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace hexisle
