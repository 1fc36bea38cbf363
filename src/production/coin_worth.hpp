// CoinWorth: what one unit of a resource type pays in coins, read from the resource templates.
#pragma once

#include <bitset>
#include <cstdint>
#include <string_view>

#include "world/resource_type.hpp"

namespace hexisle {

class Object;

// A type without a template is a designer error: logged once per type and owner, worth 0.
class CoinWorth {
  public:
    // `missingLog` is followed by the type's number in the error line.
    explicit constexpr CoinWorth(std::string_view missingLog) noexcept : missingLog_(missingLog) {}

    [[nodiscard]] std::int32_t Of(ResourceType type, const Object* context);

  private:
    std::string_view missingLog_;
    std::bitset<kResourceTypeCount> reported_;
};

}  // namespace hexisle
