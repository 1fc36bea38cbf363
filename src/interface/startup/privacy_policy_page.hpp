// The privacy policy's address: a setting, so the page can move without a rebuild.
#pragma once

#include <string>
#include <string_view>

namespace hexisle {

inline constexpr std::string_view kDefaultPrivacyPolicyAddress = "https://hexisle.example/privacy";
inline constexpr const char* kPrivacyPolicyAddressVariable = "HEXISLE_PRIVACY_POLICY_URL";

// The variable when it is set and not empty, else the default.
[[nodiscard]] std::string PrivacyPolicyAddress();

}  // namespace hexisle
