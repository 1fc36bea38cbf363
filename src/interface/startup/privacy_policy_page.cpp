// The privacy policy address setting.
#include "interface/startup/privacy_policy_page.hpp"

#include <cstdlib>

namespace hexisle {

std::string PrivacyPolicyAddress() {
    const char* configured = std::getenv(kPrivacyPolicyAddressVariable);
    if (configured && *configured)
        return configured;
    return std::string(kDefaultPrivacyPolicyAddress);
}

}  // namespace hexisle
