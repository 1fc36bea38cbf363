// The app's store page: the package identifier setting and the link built from it.
#pragma once

#include <string>
#include <string_view>

namespace hexisle {

inline constexpr std::string_view kDefaultPackageId = "com.hexisle.island";
// Set to publish under another identifier without rebuilding.
inline constexpr const char* kPackageIdVariable = "HEXISLE_PACKAGE_ID";
inline constexpr std::string_view kStorePagePrefix = "market://details?id=";

// The variable when it is set and not empty, else the default.
[[nodiscard]] std::string PackageIdentifier();
[[nodiscard]] std::string StorePageLink(std::string_view packageId);

}  // namespace hexisle
