// Closest points for spheres, capsules, boxes and hex prisms; exact segment distances to each.
#include "platform/physics/shape_queries.hpp"

#include <cmath>
#include <limits>

#include "platform/physics/polytope.hpp"
#include "platform/physics/segment_math.hpp"

namespace hexisle {
namespace {

// Answers point and segment queries by dispatching on the shape variant. Point queries go through
// the ClosestOn overloads, whose result carries both the nearest point and the inside flag, so
// ClosestPoint and Contains apply the same surface rule. Segment queries split in two: spheres and
// capsules reduce to a distance between two segments less a radius, while boxes and prisms try the
// endpoints, then an entry point, then the polytope's edges. No state is kept between calls.
constexpr float kHalfSqrt3 = 0.8660254037844386f;

// Zero counts as positive, so the factor is never 0 when ClosestOnHexagon mirrors its answer back
// into the original quadrant.
float SignOrOne(float value) {
    return value < 0.f ? -1.f : 1.f;
}

// The hexagon with a corner on +y of the 2D plane (local x, z) and circumradius r. By its mirror
// symmetry in both axes one quadrant suffices: a flat side at x = apothem and a slanted one.
glm::vec2 ClosestOnHexagon(glm::vec2 q, float r, bool& inside) {
    const float apothem = r * kHalfSqrt3;
    const glm::vec2 sign(SignOrOne(q.x), SignOrOne(q.y));
    const glm::vec2 p = glm::abs(q);
    const glm::vec2 slantNormal(0.5f, kHalfSqrt3);
    // Both sides share the bound: the slanted side's ends, (apothem, r/2) and (0, r), each project
    // onto its unit normal at exactly the apothem.
    inside = p.x <= apothem && glm::dot(p, slantNormal) <= apothem;
    if (inside)
        return q;
    const glm::vec2 sideTop(apothem, 0.5f * r);
    const glm::vec2 corner(0.f, r);
    const glm::vec2 onSide(apothem, std::clamp(p.y, 0.f, 0.5f * r));
    const glm::vec2 slant = corner - sideTop;
    // Projects p onto the slanted side, 0 at the flat side's top and 1 at the corner. With r = 2
    // and q = (-3, 0.5), t clamps to 0, the flat side wins at (1.732, 0.5), and mirroring returns
    // (-1.732, 0.5).
    const float t = std::clamp(glm::dot(p - sideTop, slant) / glm::dot(slant, slant), 0.f, 1.f);
    const glm::vec2 onSlant = sideTop + slant * t;
    const glm::vec2 nearest =
        glm::dot(p - onSide, p - onSide) <= glm::dot(p - onSlant, p - onSlant) ? onSide : onSlant;
    return nearest * sign;
}

// When `inside` is true, `point` is the query point itself, returned untouched and so free of
// rounding from a trip through local space.
struct PointResult {
    glm::vec3 point;
    bool inside;
};

PointResult ClosestOn(const SphereShape& s, glm::vec3 p) {
    const glm::vec3 offset = p - s.center;
    const float lengthSquared = glm::dot(offset, offset);
    // Returning here also covers a point at the centre, where the division below would be by zero.
    if (lengthSquared <= s.radius * s.radius)
        return {p, true};
    return {s.center + offset * (s.radius / std::sqrt(lengthSquared)), false};
}

// The axis point nearest to p serves as the centre of a sphere, whose answer is also the
// capsule's.
PointResult ClosestOn(const CapsuleShape& c, glm::vec3 p) {
    return ClosestOn(SphereShape{segment_math::ClosestOnSegment(p, c.a, c.b), c.radius}, p);
}

PointResult ClosestOn(const BoxShape& box, glm::vec3 p) {
    // The transpose inverts the rotation only because the axes are orthonormal; scaled or skewed
    // columns would give wrong local coordinates.
    const glm::vec3 local = glm::transpose(box.axes) * (p - box.center);
    const glm::vec3 clamped = glm::clamp(local, -box.halfExtents, box.halfExtents);
    // Exact comparison is sound here: clamping returns an in-range component unchanged, so
    // equality means no face was crossed.
    if (clamped == local)
        return {p, true};
    return {box.center + box.axes * clamped, false};
}

PointResult ClosestOn(const HexPrismShape& prism, glm::vec3 p) {
    const glm::vec3 local = glm::transpose(prism.axes) * (p - prism.center);
    bool insideHexagon = false;
    // Height and cross-section are independent in a prism, so each is solved alone. Local z
    // becomes the 2D y; above a cap but within the hexagon, `flat` stays put and only y moves.
    const glm::vec2 flat = ClosestOnHexagon({local.x, local.z}, prism.circumradius, insideHexagon);
    const float y = std::clamp(local.y, -prism.halfHeight, prism.halfHeight);
    if (insideHexagon && y == local.y)
        return {p, true};
    return {prism.center + prism.axes * glm::vec3(flat.x, y, flat.y), false};
}

SegmentProximity Proximity(glm::vec3 onSegment, glm::vec3 onShape) {
    return {glm::length(onSegment - onShape), onSegment, onShape};
}

SegmentProximity NearestRound(glm::vec3 coreA, glm::vec3 coreB, float radius, glm::vec3 a,
                              glm::vec3 b) {
    const auto pair = segment_math::ClosestBetweenSegments(a, b, coreA, coreB);
    const glm::vec3 offset = pair.onFirst - pair.onSecond;
    const float distance = glm::length(offset);
    // On contact both points are the segment's closest approach to the core, not where it first
    // enters the shape. This also keeps a zero distance out of the division below.
    if (distance <= radius)
        return {0.f, pair.onFirst, pair.onFirst};
    // With radius 1 and a core distance of 3, the gap is 2 and the surface point lies a third of
    // the way along `offset`.
    return {distance - radius, pair.onFirst, pair.onSecond + offset * (radius / distance)};
}

template <class PolytopeShape>
SegmentProximity NearestPolytope(const PolytopeShape& shape, glm::vec3 a, glm::vec3 b) {
    const PointResult fromA = ClosestOn(shape, a);
    // A degenerate segment is just a point query, and a start inside already gives distance 0, so
    // neither needs the polytope built.
    if (a == b || fromA.inside)
        return Proximity(a, fromA.point);
    const Polytope polytope = MakePolytope(shape);
    // A negative t means the segment never enters; otherwise t is the fraction of the way from a
    // to b.
    if (const float t = FirstPointInside(polytope, a, b); t >= 0.f) {
        const glm::vec3 entry = a + (b - a) * t;
        return {0.f, entry, entry};
    }
    // Disjoint: the nearest pair has an endpoint of the segment or a point on an edge of the
    // polytope (a nearest face point with the segment parallel to it slides to an edge).
    SegmentProximity best = Proximity(a, fromA.point);
    const SegmentProximity fromB = Proximity(b, ClosestOn(shape, b).point);
    if (fromB.distance < best.distance)
        best = fromB;
    for (int i = 0; i < polytope.edgeCount; ++i) {
        const auto [from, to] = polytope.edges[i];
        const auto pair = segment_math::ClosestBetweenSegments(a, b, polytope.vertices[from],
                                                               polytope.vertices[to]);
        const SegmentProximity candidate = Proximity(pair.onFirst, pair.onSecond);
        // The strict comparison keeps the earlier candidate on a tie, so endpoints win over edges
        // and the result is repeatable.
        if (candidate.distance < best.distance)
            best = candidate;
    }
    return best;
}

}  // namespace

glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 point) noexcept {
    return std::visit([point](const auto& s) { return ClosestOn(s, point).point; }, shape);
}

bool Contains(const Shape& shape, glm::vec3 point) noexcept {
    return std::visit([point](const auto& s) { return ClosestOn(s, point).inside; }, shape);
}

SegmentProximity NearestToSegment(const Shape& shape, glm::vec3 a, glm::vec3 b) noexcept {
    struct Visitor {
        glm::vec3 a, b;
        SegmentProximity operator()(const SphereShape& s) const {
            // A sphere is a capsule whose core has no length, hence the centre passed twice.
            return NearestRound(s.center, s.center, s.radius, a, b);
        }
        SegmentProximity operator()(const CapsuleShape& c) const {
            return NearestRound(c.a, c.b, c.radius, a, b);
        }
        SegmentProximity operator()(const BoxShape& box) const {
            return NearestPolytope(box, a, b);
        }
        SegmentProximity operator()(const HexPrismShape& prism) const {
            return NearestPolytope(prism, a, b);
        }
    };
    return std::visit(Visitor{a, b}, shape);
}

Aabb BoundsOf(const Shape& shape) noexcept {
    struct Visitor {
        Aabb operator()(const SphereShape& s) const {
            return {s.center - glm::vec3(s.radius), s.center + glm::vec3(s.radius)};
        }
        Aabb operator()(const CapsuleShape& c) const {
            // Taken per component, since either end of the capsule may be the lower one on a given
            // axis.
            return {glm::min(c.a, c.b) - glm::vec3(c.radius),
                    glm::max(c.a, c.b) + glm::vec3(c.radius)};
        }
        Aabb operator()(const BoxShape& box) const {
            return Around(box.center, box.axes, box.halfExtents);
        }
        Aabb operator()(const HexPrismShape& prism) const {
            // The hexagon spans its apothem across x and its circumradius along z.
            return Around(prism.center, prism.axes,
                          {prism.circumradius * kHalfSqrt3, prism.halfHeight, prism.circumradius});
        }
        static Aabb Around(glm::vec3 center, const glm::mat3& axes, glm::vec3 half) {
            // Each world axis sums the absolute share of the three local half sizes. A unit-half
            // box turned 45 degrees about y reaches 0.707 + 0.707 = 1.414 along x.
            const glm::vec3 extent = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y +
                                     glm::abs(axes[2]) * half.z;
            return {center - extent, center + extent};
        }
    };
    return std::visit(Visitor{}, shape);
}

}  // namespace hexisle
