// World values of a transform, derived from its parents on demand and kept until one changes.
#include "platform/scene/transform.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Brings an angle into the range from 0 up to, but not including, 360. std::fmod keeps the sign of
// its input, so -90 stays -90 and needs the extra turn to become 270, while 725 simply becomes 5.
float Wrap360(float degrees) {
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0.f)
        wrapped += 360.f;
    // Rounding noise just below zero would otherwise read as almost a full turn: -0.0001 becomes
    // about 359.9999 above and is returned as 0.
    if (wrapped >= 359.9995f)
        wrapped = 0.f;
    return wrapped;
}

// A scale tween that ends at zero leaves a matrix without an inverse, whose NaNs would spread to
// every position set below it.
bool HasFlatAxis(glm::vec3 scale) noexcept {
    return scale.x == 0.f || scale.y == 0.f || scale.z == 0.f;
}

// Undoes the levels from the root down; an axis squashed to zero is left undivided, as
// re-parenting does.
glm::vec3 UndoLevels(const Transform& transform, glm::vec3 world) noexcept {
    // The recursion reaches the root before anything is undone, so each level receives the point
    // already expressed in its parent's space.
    const glm::vec3 inParent = transform.parent() ? UndoLevels(*transform.parent(), world) : world;
    const glm::vec3 scaled =
        glm::conjugate(transform.localRotation()) * (inParent - transform.localPosition());
    const glm::vec3 scale = transform.localScale();
    // With scale (2, 0, 1) and a scaled point (6, 5, 3) the result is (3, 5, 3): finite, though
    // the flat axis cannot be truly recovered.
    return {scale.x != 0.f ? scaled.x / scale.x : scaled.x,
            scale.y != 0.f ? scaled.y / scale.y : scaled.y,
            scale.z != 0.f ? scaled.z / scale.z : scaled.z};
}

// The product of two affine matrices (last rows 0, 0, 0, 1): 48 multiplications instead of a
// general product's 64, and the same numbers, as the terms left out are zeros.
glm::mat4 ComposeAffine(const glm::mat4& outer, const glm::mat4& inner) noexcept {
    glm::mat4 result;
    for (int c = 0; c < 3; ++c)
        result[c] = outer[0] * inner[c].x + outer[1] * inner[c].y + outer[2] * inner[c].z;
    // Only the last column carries a w of 1, so only here is the outer translation added.
    result[3] = outer[0] * inner[3].x + outer[1] * inner[3].y + outer[2] * inner[3].z + outer[3];
    return result;
}

}  // namespace

// Applied to a vector, the product turns about z first, then x, then y. ToEuler takes its formulas
// from this same order, so the two must change together.
glm::quat Transform::FromEuler(glm::vec3 degrees) noexcept {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(glm::quat rotation) noexcept {
    // For R = Ry * Rx * Rz: R(1,2) = -sin x, R(0,2)/R(2,2) give y, R(1,0)/R(1,1) give z.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm indexes a matrix by column first; the lambda lets the formulas keep the usual row,
    // column order.
    auto at = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine slightly past 1, for which std::asin would return NaN.
    const float sx = std::clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Near a pitch of 90 degrees up or down, both arguments of each atan2 shrink towards zero and
    // y and z turn about the same axis. The other branch therefore fixes z at 0 and lets y carry
    // the whole turn: (90, 50, 20) reads back as (90, 30, 0).
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Worked out from the quaternion at each call, so angles may read back in another form than they
// were set: a y of -90 returns as 270.
glm::vec3 Transform::localEulerAngles() const noexcept {
    return ToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(glm::vec3 degrees) noexcept {
    localRotation_ = FromEuler(degrees);
    MarkMoved();
}
glm::vec3 Transform::eulerAngles() const noexcept {
    return ToEuler(rotation());
}
void Transform::SetEulerAngles(glm::vec3 degrees) noexcept {
    SetRotation(FromEuler(degrees));
}

// Children are told as well because their world values are built from this transform's.
void Transform::ForgetWorldValuesBelow() noexcept {
    worldCached_ = false;
    inverseCached_ = false;
    for (Transform* child : children_)
        child->MarkMoved();
}

// Fills the cache on first use after a change. A stale transform asks its parent first, so the
// recursion climbs only until it meets a level that is still cached. The reference points at the
// cache itself, and a later recomputation overwrites it.
const Transform::WorldValues& Transform::Cached() const noexcept {
    if (worldCached_)
        return worldValues_;
    // Translation, rotation and scale written straight into the columns: the same numbers as
    // the product of the three matrices, without multiplying mostly empty matrices.
    const glm::mat3 rotation = glm::mat3_cast(localRotation_);
    glm::mat4 local(1.f);
    local[0] = glm::vec4(rotation[0] * localScale_.x, 0.f);
    local[1] = glm::vec4(rotation[1] * localScale_.y, 0.f);
    local[2] = glm::vec4(rotation[2] * localScale_.z, 0.f);
    local[3] = glm::vec4(localPosition_, 1.f);
    if (parent_) {
        const WorldValues& above = parent_->Cached();
        worldValues_.localToWorld = ComposeAffine(above.localToWorld, local);
        worldValues_.rotation = above.rotation * localRotation_;
        // Multiplied per axis without regard to rotation, so under a rotated child of an unevenly
        // scaled parent it only approximates the true scale.
        worldValues_.lossyScale = above.lossyScale * localScale_;
        // One flat level marks everything below it, which is how InverseTransformPoint knows
        // without walking the chain.
        worldValues_.flatAxisOnChain = above.flatAxisOnChain || HasFlatAxis(localScale_);
    } else {
        worldValues_.localToWorld = local;
        worldValues_.rotation = localRotation_;
        worldValues_.lossyScale = localScale_;
        worldValues_.flatAxisOnChain = HasFlatAxis(localScale_);
    }
    worldCached_ = true;
    inverseCached_ = false;
    return worldValues_;
}

glm::mat4 Transform::localToWorldMatrix() const noexcept {
    return Cached().localToWorld;
}

const glm::mat4& Transform::CachedInverse() const noexcept {
    // Called for its effect: it brings localToWorld up to date, and drops the old inverse if it
    // had to recompute, before the flag is tested.
    Cached();
    if (!inverseCached_) {
        worldValues_.worldToLocal = glm::inverse(worldValues_.localToWorld);
        inverseCached_ = true;
    }
    return worldValues_.worldToLocal;
}

glm::mat4 Transform::worldToLocalMatrix() const noexcept {
    return CachedInverse();
}

glm::vec3 Transform::position() const noexcept {
    // The local position is expressed in the parent's space, so the parent's matrix alone places
    // it and this transform's own cache is not needed.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(glm::vec3 position) noexcept {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(position) : position;
    MarkMoved();
}

glm::quat Transform::rotation() const noexcept {
    return Cached().rotation;
}

void Transform::SetRotation(glm::quat rotation) noexcept {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated sets.
    localRotation_ =
        glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
    MarkMoved();
}

glm::vec3 Transform::lossyScale() const noexcept {
    return Cached().lossyScale;
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const noexcept {
    return glm::vec3(Cached().localToWorld * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const noexcept {
    // The matrix inverse serves the usual case; a zero scale anywhere up the chain switches to the
    // level-by-level walk.
    if (!Cached().flatAxisOnChain)
        return glm::vec3(CachedInverse() * glm::vec4(world, 1.f));
    return UndoLevels(*this, world);
}

// Uses rotation alone, so neither position nor scale affects the result and the length is kept.
glm::vec3 Transform::TransformDirection(glm::vec3 local) const noexcept {
    return rotation() * local;
}

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const noexcept {
    return glm::inverse(rotation()) * world;
}

// Turns the local +z axis towards the target, with +y as near to worldUp as that allows.
void Transform::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) noexcept {
    const glm::vec3 direction = worldTarget - position();
    // A target within about a millionth of a unit gives no usable direction, so the rotation is
    // left alone.
    if (glm::dot(direction, direction) < 1e-12f)
        return;
    const glm::vec3 f = glm::normalize(direction);
    glm::vec3 r = glm::cross(worldUp, f);
    // Looking along worldUp leaves no sideways axis, so z stands in: facing straight up with up
    // (0, 1, 0) gives r = (-1, 0, 0).
    if (glm::dot(r, r) < 1e-12f)
        r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    world().Reparent(*this, parent, worldPositionStays);
}

Transform& Transform::root() noexcept {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("Transform child index out of range");
    return *children_[static_cast<std::size_t>(index)];
}

int Transform::siblingIndex() const noexcept {
    const std::vector<Transform*>* list = parent_ ? &parent_->children_ : nullptr;
    // A root has no parent list to search; the world holds the order of roots.
    if (!list)
        return world().RootIndex(gameObject());
    return static_cast<int>(std::find(list->begin(), list->end(), this) - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        world().SetRootIndex(gameObject(), index);
        return;
    }
    auto& list = parent_->children_;
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so the index counts among the remaining siblings: with four
    // children, 9 becomes 3 and places this one last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// A transform counts as a child of itself, since the walk starts at this.
bool Transform::IsChildOf(const Transform& ancestor) const noexcept {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

// Descends one level per name between slashes. The first child with a matching name is taken and
// no later namesake is tried if the rest of the path fails below it. An empty path returns this
// transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : current->children_) {
            if (child->name() == name) {
                next = child;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        // The last name needs its own case: npos + 1 wraps to 0, which would keep the same path
        // and search for it again one level down.
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace hexisle
