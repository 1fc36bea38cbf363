// EditError: an edit the editor refuses (an unknown hex, a name taken); the island is unchanged.
#pragma once

#include <stdexcept>

namespace hexisle {

class EditError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace hexisle
