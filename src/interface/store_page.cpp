// The package identifier setting and the store link.
#include "interface/store_page.hpp"

#include <cstdlib>

namespace hexisle {

std::string PackageIdentifier() {
    const char* configured = std::getenv(kPackageIdVariable);
    if (configured && *configured)
        return configured;
    return std::string(kDefaultPackageId);
}

std::string StorePageLink(std::string_view packageId) {
    std::string link(kStorePagePrefix);
    link += packageId;
    return link;
}

}  // namespace hexisle
