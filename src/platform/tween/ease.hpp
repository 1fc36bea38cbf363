// Easing curves: progress 0..1 in, shaped progress out (0 at 0 and 1 at 1 for every curve).
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace hexisle {

// Turns linear progress into eased progress. EaseAt settles both end points first, then picks one
// formula by the enum value; the bounce curves share detail::OutBounce. An Out curve is its In
// curve run backwards, 1 - f(1 - t), and an InOut curve joins an In half and an Out half at t =
// 0.5. Back and Elastic curves leave the range 0..1 on the way, so callers must not rely on a
// bounded result.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace detail {

// Four parabolas of equal steepness that meet at 1, with low points at 0, 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.0455 and the result is 0.0156 +
// 0.75 = 0.7656.
inline float OutBounce(float t) noexcept {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d)
        return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace detail

// Forced inline: called once per tween per frame, where a call costs as much as the curve.
[[nodiscard, gnu::always_inline]] inline float EaseAt(Ease ease, float t) noexcept {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float back = 1.70158f;
    // InOutBack draws each half at half height, so it needs a larger factor to overshoot by the
    // same tenth as InBack and OutBack.
    constexpr float backInOut = back * 1.525f;
    // The sine's argument grows by 10 over the whole curve and repeats every 3, so one swing takes
    // 0.3 of the progress.
    constexpr float elastic = 2.f * pi / 3.f;
    constexpr float elasticInOut = 2.f * pi / 4.5f;
    // The formulas alone would miss the ends: InExpo at 0 gives 2^-10, about 0.001.
    if (t <= 0.f)
        return 0.f;
    if (t >= 1.f)
        return 1.f;
    const float u = 1.f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * pi * 0.5f);
        case Ease::InOutSine:
            return 0.5f * (1.f - std::cos(pi * t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.f - u * u;
        case Ease::InOutQuad:
            // The factor 2 brings each half to 0.5 in the middle; cubic needs 4 and quart 8. Here
            // 0.25 gives 0.125 and 0.75 gives 0.875.
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * u * u;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.f - u * u * u;
        case Ease::InOutCubic:
            return t < 0.5f ? 4.f * t * t * t : 1.f - 4.f * u * u * u;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1.f - u * u * u * u;
        case Ease::InOutQuart:
            return t < 0.5f ? 8.f * t * t * t * t : 1.f - 8.f * u * u * u * u;
        case Ease::InExpo:
            return std::exp2(10.f * t - 10.f);
        case Ease::OutExpo:
            return 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::exp2(20.f * t - 10.f)
                            : 1.f - 0.5f * std::exp2(-20.f * t + 10.f);
        case Ease::InBack:
            return t * t * ((back + 1.f) * t - back);
        case Ease::OutBack:
            return 1.f - u * u * ((back + 1.f) * u - back);
        case Ease::InOutBack: {
            const float s = 2.f * t;
            if (t < 0.5f)
                return 0.5f * s * s * ((backInOut + 1.f) * s - backInOut);
            // Runs from -1 to 0 over the second half: t = 0.75 gives r = -0.5 and a result of
            // about 1.1.
            const float r = s - 2.f;
            return 0.5f * (r * r * ((backInOut + 1.f) * r + backInOut) + 2.f);
        }
        case Ease::InElastic:
            return -std::exp2(10.f * t - 10.f) * std::sin((10.f * t - 10.75f) * elastic);
        case Ease::OutElastic:
            return std::exp2(-10.f * t) * std::sin((10.f * t - 0.75f) * elastic) + 1.f;
        case Ease::InOutElastic: {
            const float s = std::sin((20.f * t - 11.125f) * elasticInOut);
            return t < 0.5f ? -0.5f * std::exp2(20.f * t - 10.f) * s
                            : 0.5f * std::exp2(-20.f * t + 10.f) * s + 1.f;
        }
        case Ease::InBounce:
            return 1.f - detail::OutBounce(u);
        case Ease::OutBounce:
            return detail::OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.f - detail::OutBounce(1.f - 2.f * t))
                            : 0.5f * (1.f + detail::OutBounce(2.f * t - 1.f));
    }
    // Reached only by a value outside the enum, which then eases linearly.
    return t;
}

}  // namespace hexisle
