// The texts of the offers: the remaining time of a running bonus and the offered length.
#pragma once

#include <string>
#include <string_view>

namespace hexisle {

inline constexpr std::string_view kSecondsSuffix = " seconds";

// "mm:ss" from the minutes and seconds within the hour, each cut toward zero: 65.9 is "01:05",
// 3725 is "02:05". Time already run out (a long last frame) reads "00:00".
[[nodiscard]] std::string CountdownText(float remainingSeconds);

// The shortest decimal form and " seconds": 90 is "90 seconds", 90.5 is "90.5 seconds".
[[nodiscard]] std::string LengthText(float seconds);

}  // namespace hexisle
