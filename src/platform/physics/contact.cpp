// Solid contacts: inflated shapes for the touch test and the point a contact began at.
#include "platform/physics/contact.hpp"

#include <type_traits>
#include <variant>

#include "platform/physics/shape_queries.hpp"

namespace hexisle {
namespace {

// The apothem of a hexagon is cos 30 degrees of its circumradius.
constexpr float kCircumradiusPerApothem = 1.1547005f;

// What contacts are measured from. A shape other than a capsule becomes a segment of no length, a
// == b, so one segment query serves every receiver.
struct Core {
    glm::vec3 a{0.f};
    glm::vec3 b{0.f};
};

Core CoreOf(const Shape& shape) noexcept {
    return std::visit(
        [](const auto& s) -> Core {
            using S = std::decay_t<decltype(s)>;
            if constexpr (std::is_same_v<S, CapsuleShape>) {
                return {s.a, s.b};
            } else {
                return {s.center, s.center};
            }
        },
        shape);
}

}  // namespace

Shape Inflated(const Shape& shape, float margin) noexcept {
    return std::visit(
        [margin](auto s) -> Shape {
            using S = decltype(s);
            if constexpr (std::is_same_v<S, SphereShape> || std::is_same_v<S, CapsuleShape>) {
                s.radius += margin;
            } else if constexpr (std::is_same_v<S, BoxShape>) {
                // A box corner moves out by margin on each axis, so sqrt(3) times margin along the
                // diagonal.
                s.halfExtents += glm::vec3(margin);
            } else {
                // Moving the flat sides out by margin takes the corners farther: 0.005 becomes
                // about 0.00577.
                s.circumradius += margin * kCircumradiusPerApothem;
                s.halfHeight += margin;
            }
            return s;
        },
        shape);
}

// Not symmetric: each side of a contact needs its own call, with itself as receiver.
ContactPoint ContactBetween(const Shape& receiver, const Shape& other) noexcept {
    const Core core = CoreOf(receiver);
    const SegmentProximity near = NearestToSegment(other, core.a, core.b);
    ContactPoint contact{near.onShape, glm::vec3(0.f)};
    // At distance zero there is no direction, and dividing would give NaN.
    if (near.distance > 0.f)
        contact.normal = (near.onSegment - near.onShape) / near.distance;
    return contact;
}

}  // namespace hexisle
