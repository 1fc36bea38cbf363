// CoinWorth: the lookup through the resources manager and the once-per-type error.
#include "production/coin_worth.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "production/resource.hpp"
#include "production/resources_manager.hpp"

namespace hexisle {

// Reads a type's coin worth from its template, and falls back to 0 with a logged error.
std::int32_t CoinWorth::Of(ResourceType type, const Object* context) {
    const ResourcesManager* manager = ResourcesManager::Instance();
    if (const Resource* shown = manager ? manager->GetResource(type) : nullptr)
        return shown->ConvToCoins;
    // The flag belongs to this instance, so repeated label updates log a missing type once, not
    // each time.
    if (!reported_.test(IndexOf(type))) {
        reported_.set(IndexOf(type));
        Log::Error(std::string(missingLog_) + std::to_string(IndexOf(type)), context);
    }
    return 0;
}

}  // namespace hexisle
