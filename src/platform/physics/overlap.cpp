// Overlap dispatch: round shapes by core distance, polytope pairs by separating axes.
#include "platform/physics/overlap.hpp"

#include <type_traits>

#include "platform/physics/polytope.hpp"
#include "platform/physics/shape_queries.hpp"

namespace hexisle {
namespace {

// Reduces a sphere or capsule to a core segment with a radius, then compares that radius with the
// other shape's distance from the segment; pairs with no round shape go to the polytope test.
template <class T>
constexpr bool kIsRound = std::is_same_v<T, SphereShape> || std::is_same_v<T, CapsuleShape>;

struct Core {
    glm::vec3 a;
    glm::vec3 b;
    float radius;
};

Core CoreOf(const SphereShape& s) {
    return {s.center, s.center, s.radius};
}
Core CoreOf(const CapsuleShape& c) {
    return {c.a, c.b, c.radius};
}

bool RoundOverlaps(const Core& core, const Shape& other) {
    const float distance = NearestToSegment(other, core.a, core.b).distance;
    // Strict, so radius 0.5 at distance 0.5 only touches. The second test still reports a zero
    // radius core at distance 0.
    return distance < core.radius || distance <= 0.f;
}

}  // namespace

bool Overlap(const Shape& first, const Shape& second) noexcept {
    return std::visit(
        [&](const auto& a, const auto& b) -> bool {
            using A = std::decay_t<decltype(a)>;
            using B = std::decay_t<decltype(b)>;
            // When both are round, the first supplies the core and the second is passed whole.
            if constexpr (kIsRound<A>) {
                return RoundOverlaps(CoreOf(a), second);
            } else if constexpr (kIsRound<B>) {
                // Overlap is symmetric, so swapping the sides is harmless.
                return RoundOverlaps(CoreOf(b), first);
            } else {
                return PolytopesOverlap(MakePolytope(a), MakePolytope(b));
            }
        },
        first, second);
}

}  // namespace hexisle
