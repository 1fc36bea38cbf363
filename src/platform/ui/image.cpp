// Image fill guard: a bar never shows more than all or less than nothing.
#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>

namespace hexisle {

void Image::SetFillAmount(float amount) noexcept {
    fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

}  // namespace hexisle
