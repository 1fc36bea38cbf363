// The narrow phase and shape queries: exact overlap for every pair of shape kinds, touching
// excluded, and exact segment distances to boxes and hex prisms.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/overlap.hpp"
#include "platform/physics/shape_queries.hpp"

namespace hexisle {
namespace {

// Holds the overlap test and the shape queries to answers worked out by hand, then holds the
// segment query to a brute-force search. The small builders below turn a centre, sizes and axes
// into shapes, which pass into the queries as Shape. An unturned hex has its flat sides facing
// along x and its corners on z, which is why the expected numbers use kA along x and the full
// radius along z. Two unit hexes side by side on x therefore touch with their centres kS3 apart.
constexpr float kS3 = 1.7320508f;  // sqrt(3)
constexpr float kA = 0.8660254f;   // apothem of a unit hexagon

// The columns of the result are the turned x, y and z axes. The axis has to be of unit length,
// since angleAxis does not normalise it.
glm::mat3 Turn(float degrees, glm::vec3 axis) {
    return glm::mat3_cast(glm::angleAxis(glm::radians(degrees), axis));
}

SphereShape Ball(glm::vec3 c, float r) {
    return {c, r};
}
// The half sizes run from the centre, so the default cube spans -1 to 1 on each of its own axes.
BoxShape Cube(glm::vec3 c, glm::mat3 axes = glm::mat3(1.f), glm::vec3 half = glm::vec3(1.f)) {
    return {c, axes, half};
}
// The radius reaches to the corners and the height runs along the prism's own y, so the default
// spans -0.5 to 0.5 there. Size comes before the axes here, while the shape itself lists its axes
// first.
HexPrismShape Hex(glm::vec3 c, float r = 1.f, float halfHeight = 0.5f,
                  glm::mat3 axes = glm::mat3(1.f)) {
    return {c, axes, r, halfHeight};
}
// The two points are the centres of the round ends, so the solid reaches r beyond each of them.
CapsuleShape Rod(glm::vec3 a, glm::vec3 b, float r) {
    return {a, b, r};
}

struct OverlapCase {
    std::string name;
    Shape first;
    Shape second;
    bool overlaps;
};

TEST(PhysicsShapes, OverlapIsExactForEveryPairOfKinds) {
    // Moves a pair just inside or just outside its touching distance, so each of those cases has a
    // twin with the opposite answer.
    const float d = 0.05f;
    const glm::vec3 y(0, 1, 0), x(1, 0, 0), z(0, 0, 1);
    // Each distance follows from where the surfaces lie. A ball of radius 0.3 at x = 1.2 is 0.334
    // from the flat side at 0.866 and misses, though a round prism of radius 1 would be only 0.2
    // away. A cube turned by 45 degrees reaches 1.4142 along x, so a ball centred 0.3 further out
    // hits with radius 0.5. Two cubes turned about z and x meet edge to edge at 2.8284, and d
    // decides on which side of that they lie.
    const std::vector<OverlapCase> cases = {
        {"sphere-sphere near", Ball({0, 0, 0}, 1), Ball({1.99f, 0, 0}, 1), true},
        {"sphere-sphere touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), false},
        {"sphere-capsule side", Ball({1.4f, 0.9f, 0}, 1), Rod({0, -1, 0}, {0, 1, 0}, 0.5f), true},
        {"sphere-capsule apart", Ball({1.6f, 0, 0}, 1), Rod({0, -1, 0}, {0, 1, 0}, 0.5f), false},
        {"sphere-capsule past the cap", Ball({1.1f, 2.1f, 0}, 1), Rod({0, -1, 0}, {0, 1, 0}, 0.5f),
         false},
        {"sphere-box at a turned corner", Ball({1.4142136f + 0.3f, 0, 0}, 0.5f),
         Cube({0, 0, 0}, Turn(45, y)), true},
        {"sphere-box short of the corner", Ball({1.4142f + 0.35f, 0, 0}, 0.3f),
         Cube({0, 0, 0}, Turn(45, y)), false},
        {"sphere-hex at the flat side", Ball({kA + 0.49f, 0, 0}, 0.5f), Hex({0, 0, 0}), true},
        {"sphere-hex off the flat side", Ball({kA + 0.51f, 0, 0}, 0.5f), Hex({0, 0, 0}), false},
        // Inside the circumscribed circle's reach, but not the hexagon's.
        {"sphere-hex beside the flat, not a circle", Ball({1.2f, 0, 0}, 0.3f), Hex({0, 0, 0}),
         false},
        {"sphere-hex at the corner", Ball({0, 0, 1.45f}, 0.5f), Hex({0, 0, 0}), true},
        {"sphere-hex past the corner", Ball({0, 0, 1.51f}, 0.5f), Hex({0, 0, 0}), false},
        {"sphere-hex flat-top corner on x", Ball({1.45f, 0, 0}, 0.5f),
         Hex({0, 0, 0}, 1, 0.5f, Turn(30, y)), true},
        {"sphere-hex above the cap", Ball({0, 1.01f, 0}, 0.5f), Hex({0, 0, 0}), false},
        {"capsule-capsule parallel", Rod({0, 0, 0}, {0, 2, 0}, 0.5f),
         Rod({0.99f, 0, 0}, {0.99f, 2, 0}, 0.5f), true},
        {"capsule-capsule parallel apart", Rod({0, 0, 0}, {0, 2, 0}, 0.5f),
         Rod({1.01f, 0, 0}, {1.01f, 2, 0}, 0.5f), false},
        {"capsule-capsule crossed", Rod({-2, 0, 0}, {2, 0, 0}, 0.5f),
         Rod({0, 0.9f, -2}, {0, 0.9f, 2}, 0.5f), true},
        {"capsule-capsule crossed apart", Rod({-2, 0, 0}, {2, 0, 0}, 0.5f),
         Rod({0, 1.1f, -2}, {0, 1.1f, 2}, 0.5f), false},
        {"capsule-box along an edge", Rod({1.3f, 1.3f, -3}, {1.3f, 1.3f, 3}, 0.45f),
         Cube({0, 0, 0}), true},
        {"capsule-box beside an edge", Rod({1.3f, 1.3f, -3}, {1.3f, 1.3f, 3}, 0.4f),
         Cube({0, 0, 0}), false},
        {"capsule-box piercing", Rod({-5, 0.2f, 0.1f}, {5, -0.3f, 0}, 0.01f), Cube({0, 0, 0}),
         true},
        {"capsule-hex beside the flat", Rod({kA + 0.2f, -2, 0}, {kA + 0.2f, 2, 0}, 0.25f),
         Hex({0, 0, 0}), true},
        {"capsule-hex off the flat", Rod({kA + 0.2f, -2, 0}, {kA + 0.2f, 2, 0}, 0.15f),
         Hex({0, 0, 0}), false},
        {"capsule-hex piercing", Rod({-3, 0, 0.2f}, {3, 0.1f, 0.2f}, 0.01f), Hex({0, 0, 0}), true},
        {"box-box faces", Cube({1.99f, 0, 0}), Cube({0, 0, 0}), true},
        {"box-box touching", Cube({2, 0, 0}), Cube({0, 0, 0}), false},
        // Perpendicular edges: only the cross product of the two edges separates them.
        {"box-box edge to edge apart", Cube({0, 0, 0}, Turn(45, z)),
         Cube({0, 2 * 1.4142136f + d, 0}, Turn(45, x)), false},
        {"box-box edge to edge crossing", Cube({0, 0, 0}, Turn(45, z)),
         Cube({0, 2 * 1.4142136f - d, 0}, Turn(45, x)), true},
        {"hex-hex neighbours touching", Hex({kS3, 0, 0}), Hex({0, 0, 0}), false},
        {"hex-hex neighbours overlapping", Hex({kS3 - d, 0, 0}), Hex({0, 0, 0}), true},
        {"hex-hex corners touching", Hex({0, 0, 2}), Hex({0, 0, 0}), false},
        {"hex-hex corners overlapping", Hex({0, 0, 2 - d}), Hex({0, 0, 0}), true},
        {"hex-hex stacked", Hex({0.3f, 0.99f, 0}), Hex({0, 0, 0}), true},
        {"hex-hex flat-top against pointy-top", Hex({kA + 1 - d, 0, 0}, 1, 0.5f, Turn(30, y)),
         Hex({0, 0, 0}), true},
        {"hex-hex flat-top against pointy-top apart", Hex({kA + 1 + d, 0, 0}, 1, 0.5f, Turn(30, y)),
         Hex({0, 0, 0}), false},
        {"hex-box corner into a face", Hex({0, 0, 1 + 1 - d}), Cube({0, 0, 0}), true},
        {"hex-box short of a face", Hex({0, 0, 1 + 1 + d}), Cube({0, 0, 0}), false},
        {"hex-box turned box edge", Hex({0, 0, 0}), Cube({kA + 1.4142136f - d, 0, 0}, Turn(45, y)),
         true},
        {"hex-box turned box edge apart", Hex({0, 0, 0}),
         Cube({kA + 1.4142136f + d, 0, 0}, Turn(45, y)), false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(Overlap(c.first, c.second), c.overlaps) << c.name;
        // The table lists each mixed pair of kinds in one order only, so the swapped call is what
        // covers the other order.
        EXPECT_EQ(Overlap(c.second, c.first), c.overlaps) << c.name << " (swapped)";
    }
}

TEST(PhysicsShapes, ClosestPointAndContainment) {
    // The flat sides lie at x = 10 ± 1.732, the corners on z = ±2 and the caps at y = ±1.
    const Shape hex = Hex({10, 0, 0}, 2.f, 1.f);
    // The point lies exactly on the upper cap. Containment counts the surface, unlike Overlap,
    // which leaves touching out.
    EXPECT_TRUE(Contains(hex, {10.3f, 1, 0})) << "the surface is inside";
    EXPECT_FALSE(Contains(hex, {10 + 2 * kA + 0.01f, 0, 0}));
    const glm::vec3 inside(10.5f, 0.2f, -0.4f);
    // A point within the shape comes back unchanged and is not pushed out to the surface, so its
    // distance is exactly zero. The sampling test below relies on this for segments that pass
    // through a shape.
    EXPECT_EQ(ClosestPoint(hex, inside), inside);
    // The height 0.5 is within the caps and is kept; only z is pulled in, from 5 to the corner at
    // 2.
    const glm::vec3 nearCorner = ClosestPoint(hex, {10, 0.5f, 5});
    EXPECT_NEAR(glm::distance(nearCorner, glm::vec3(10, 0.5f, 2)), 0.f, 1e-5f);
    // Beyond both the side and the cap, so the answer is on the rim where they meet: x = 11.732, y
    // = 1.
    const glm::vec3 aboveRim = ClosestPoint(hex, {10 + 3, 4, 0});
    EXPECT_NEAR(glm::distance(aboveRim, glm::vec3(10 + 2 * kA, 1, 0)), 0.f, 1e-5f);

    const Shape box = Cube({0, 0, 0}, Turn(90, glm::vec3(0, 1, 0)), {2, 1, 0.5f});
    const glm::vec3 onFace = ClosestPoint(box, {0, 0, 5});
    EXPECT_NEAR(glm::distance(onFace, glm::vec3(0, 0, 2)), 0.f, 1e-5f) << "x half turned to z";

    const Shape capsule = Rod({0, 0, 0}, {0, 4, 0}, 1);
    // The nearest point of the inner segment is its end at y = 4, and the radius carries the
    // answer on to y = 5.
    EXPECT_NEAR(glm::distance(ClosestPoint(capsule, {0, 7, 0}), glm::vec3(0, 5, 0)), 0, 1e-5f);
    // Below the segment's lower end but still in its round cap: the distance to the origin is
    // about 0.866, less than the radius 1.
    EXPECT_TRUE(Contains(capsule, {0.5f, -0.5f, 0.5f}));
}

// The distance from a segment to a box or hex prism must match the closest point of the shape
// to the segment's points, sampled densely (distance along a segment changes at most 1:1).
TEST(PhysicsShapes, SegmentDistanceToPolytopesMatchesDenseSampling) {
    // The fixed seed lets a failing case number be run again with the same library.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3.f, 3.f);
    std::uniform_real_distribution<float> size(0.2f, 1.5f);
    std::uniform_real_distribution<float> angle(0.f, 360.f);
    auto randomAxes = [&] {
        // The small offset moves an all-zero draw away from zero, which has no direction to
        // normalise.
        const glm::vec3 axis = glm::normalize(
            glm::vec3(coordinate(random), coordinate(random), coordinate(random)) + 0.01f);
        return Turn(angle(random), axis);
    };
    constexpr int kSamples = 2000;
    for (int i = 0; i < 200; ++i) {
        // Odd cases take a box and even ones a hex prism, a hundred of each, all centred on the
        // origin so that many segments pass close to them or through them.
        const Shape shape =
            i % 2 ? Shape(Cube({0, 0, 0}, randomAxes(), {size(random), size(random), size(random)}))
                  : Shape(Hex({0, 0, 0}, size(random), size(random), randomAxes()));
        const glm::vec3 a(coordinate(random), coordinate(random), coordinate(random));
        const glm::vec3 b(coordinate(random), coordinate(random), coordinate(random));
        float sampled = 1e9f;
        // Both ends are sampled, because the nearest point of a segment is often an end.
        for (int k = 0; k <= kSamples; ++k) {
            const glm::vec3 p = a + (b - a) * (static_cast<float>(k) / kSamples);
            sampled = std::min(sampled, glm::distance(p, ClosestPoint(shape, p)));
        }
        const SegmentProximity near = NearestToSegment(shape, a, b);
        // The true nearest point lies within one spacing of some sample, so the sampled minimum
        // can exceed the exact distance by no more than that. The longest possible segment is
        // about 10.4, which makes the spacing at most about 0.0052.
        const float spacing = glm::distance(a, b) / kSamples;
        // Each sample is a point of the segment, so the exact distance can't be larger than the
        // best sample, apart from rounding.
        EXPECT_LE(near.distance, sampled + 1e-4f) << "case " << i;
        EXPECT_GE(near.distance, sampled - spacing - 1e-4f) << "case " << i;
        // The two returned points must also be as far apart as the reported distance, so a right
        // distance with wrong points fails.
        EXPECT_NEAR(glm::distance(near.onSegment, near.onShape), near.distance, 1e-4f);
    }
}

}  // namespace
}  // namespace hexisle
