// How the unit framework reports misuse: repeated or missing steps are logged, a wrong unit
// is thrown to the caller.
#pragma once

#include <exception>
#include <stdexcept>

#include "platform/core/log.hpp"

namespace hexisle {

// Initializing or disposing an ability with another unit than its own, or giving an
// initialized ability a unit again.
class AbilityUnitError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A repeated construction or initialization, or a disposal of something not initialized: the
// report of a generic exception, with the object as context; the call then does nothing.
inline void ReportGenericException(const Object* context) {
    Log::Error(std::exception().what(), context);
}

}  // namespace hexisle
