// Polytope construction for boxes and hex prisms, separating axes and segment clipping.
#include "platform/physics/polytope.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace hexisle {
namespace {

// Turns boxes and hex prisms into one common form, a convex polytope, and answers two questions
// about it: whether two overlap and where a segment first enters one. Both builders place vertices
// and outward planes from the shape's center and axes, and list one axis for each pair of opposite
// faces or set of parallel edges. The overlap test projects vertices on those axes, while the
// segment test reads only the planes. Nothing is kept between calls.
constexpr float kHalfSqrt3 = 0.8660254037844386f;
// Edge pairs closer to parallel than this give no axis of their own; face normals cover them.
constexpr float kMinAxisLengthSquared = 1e-6f;

// The normal must be unit and point outward, as the segment test takes dot(normal, p) <= offset as
// inside. Any point of the plane gives the same offset: normal +x through (3, 5, 0) stores 3. The
// count is not checked against the array; a box adds 6 planes and a prism fills all 8.
void AddPlane(Polytope& polytope, glm::vec3 normal, glm::vec3 pointOnPlane) {
    polytope.planes[polytope.planeCount++] = {normal, glm::dot(normal, pointOnPlane)};
}

void AddEdge(Polytope& polytope, int from, int to) {
    polytope.edges[polytope.edgeCount++] = {static_cast<std::uint8_t>(from),
                                            static_cast<std::uint8_t>(to)};
}

struct Interval {
    // Starts inverted, so the first vertex projected sets both ends.
    float min = std::numeric_limits<float>::max();
    float max = std::numeric_limits<float>::lowest();
};

Interval Project(const Polytope& polytope, glm::vec3 axis) {
    Interval interval;
    for (int i = 0; i < polytope.vertexCount; ++i) {
        const float d = glm::dot(polytope.vertices[i], axis);
        interval.min = std::min(interval.min, d);
        interval.max = std::max(interval.max, d);
    }
    return interval;
}

bool SeparatedAlong(const Polytope& first, const Polytope& second, glm::vec3 axis) {
    const Interval a = Project(first, axis);
    const Interval b = Project(second, axis);
    // Equal ends count as separated: [0, 1] and [1, 2] only touch.
    return a.max <= b.min || b.max <= a.min;
}

}  // namespace

Polytope MakePolytope(const BoxShape& box) noexcept {
    Polytope p;
    const glm::vec3 ex = box.axes[0] * box.halfExtents.x;
    const glm::vec3 ey = box.axes[1] * box.halfExtents.y;
    const glm::vec3 ez = box.axes[2] * box.halfExtents.z;
    // Vertex index bits: 1 = +x, 2 = +y, 4 = +z.
    for (int i = 0; i < 8; ++i)
        p.vertices[i] =
            box.center + ((i & 1) ? ex : -ex) + ((i & 2) ? ey : -ey) + ((i & 4) ? ez : -ez);
    p.vertexCount = 8;
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 n = box.axes[axis];
        const float h = box.halfExtents[axis];
        AddPlane(p, n, box.center + n * h);
        AddPlane(p, -n, box.center - n * h);
        p.faceAxes[axis] = n;
        p.edgeDirections[axis] = n;
        const int bit = 1 << axis;
        // Joins each corner on the low side to its twin on the high side. For axis 1 the bit is 2,
        // giving 0-2, 1-3, 4-6 and 5-7; three axes make 12 edges.
        for (int i = 0; i < 8; ++i)
            if (!(i & bit))
                AddEdge(p, i, i | bit);
    }
    p.faceAxisCount = 3;
    p.edgeDirectionCount = 3;
    return p;
}

Polytope MakePolytope(const HexPrismShape& prism) noexcept {
    Polytope p;
    const float r = prism.circumradius;
    const float apothem = r * kHalfSqrt3;
    const glm::vec3 up = prism.axes[1] * prism.halfHeight;
    // Corners counter-clockwise from +z, as seen from above: 0..5 on top, 6..11 below.
    const glm::vec2 corners[6] = {{0.f, r},  {-apothem, r * 0.5f}, {-apothem, -r * 0.5f},
                                  {0.f, -r}, {apothem, -r * 0.5f}, {apothem, r * 0.5f}};
    for (int k = 0; k < 6; ++k) {
        const glm::vec3 flat = prism.axes[0] * corners[k].x + prism.axes[2] * corners[k].y;
        p.vertices[k] = prism.center + flat + up;
        p.vertices[k + 6] = prism.center + flat - up;
    }
    p.vertexCount = 12;
    // Side normals point at 0, 60, ..., 300 degrees from +x towards +z.
    for (int k = 0; k < 6; ++k) {
        const float angle = glm::radians(60.f * static_cast<float>(k));
        const glm::vec3 n = prism.axes[0] * std::cos(angle) + prism.axes[2] * std::sin(angle);
        AddPlane(p, n, prism.center + n * apothem);
        // Sides k and k + 3 face opposite ways, so three normals stand for all six as separating
        // axes.
        if (k < 3)
            p.faceAxes[k] = n;
    }
    AddPlane(p, prism.axes[1], prism.center + up);
    AddPlane(p, -prism.axes[1], prism.center - up);
    p.faceAxes[3] = prism.axes[1];
    p.faceAxisCount = 4;
    for (int k = 0; k < 6; ++k) {
        const int next = (k + 1) % 6;
        AddEdge(p, k, next);
        AddEdge(p, k + 6, next + 6);
        AddEdge(p, k, k + 6);
        if (k < 3)
            p.edgeDirections[k] = glm::normalize(p.vertices[next] - p.vertices[k]);
    }
    p.edgeDirections[3] = prism.axes[1];
    p.edgeDirectionCount = 4;
    return p;
}

// Stops at the first axis that separates the two. Two prisms that overlap cost the full 4 + 4 + 16
// axes, less the near-parallel edge pairs.
bool PolytopesOverlap(const Polytope& first, const Polytope& second) noexcept {
    for (int i = 0; i < first.faceAxisCount; ++i)
        if (SeparatedAlong(first, second, first.faceAxes[i]))
            return false;
    for (int i = 0; i < second.faceAxisCount; ++i)
        if (SeparatedAlong(first, second, second.faceAxes[i]))
            return false;
    for (int i = 0; i < first.edgeDirectionCount; ++i) {
        for (int j = 0; j < second.edgeDirectionCount; ++j) {
            const glm::vec3 axis = glm::cross(first.edgeDirections[i], second.edgeDirections[j]);
            // The cross product of near-parallel edges is almost zero, and normalizing it would
            // give a meaningless axis.
            if (glm::dot(axis, axis) < kMinAxisLengthSquared)
                continue;
            if (SeparatedAlong(first, second, glm::normalize(axis)))
                return false;
        }
    }
    return true;
}

// Clips the range [0, 1] by each plane in turn. With faces at x = -1 and x = 1, a segment from x =
// -3 to x = 1 enters at 0.5, leaves at 1 and returns 0.5. A start already inside returns 0.
float FirstPointInside(const Polytope& polytope, glm::vec3 a, glm::vec3 b) noexcept {
    const glm::vec3 direction = b - a;
    float enter = 0.f;
    float leave = 1.f;
    for (int i = 0; i < polytope.planeCount; ++i) {
        const Polytope::Plane& plane = polytope.planes[i];
        const float towards = glm::dot(plane.normal, direction);
        const float room = plane.offset - glm::dot(plane.normal, a);
        if (std::abs(towards) < 1e-12f) {
            // Parallel to this face, the segment is wholly on one side of it, so a start outside
            // settles the miss.
            if (room < 0.f)
                return -1.f;
            continue;
        }
        const float t = room / towards;
        // Moving against the outward normal crosses into the half-space, so the latest such
        // crossing is the entry.
        if (towards < 0.f) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
        if (enter > leave)
            return -1.f;
    }
    return enter;
}

}  // namespace hexisle
