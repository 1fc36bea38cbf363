// Model bounds: each part's box turned into the model's frame.
#include "platform/render/model.hpp"

#include <limits>

namespace hexisle {
namespace {

template <class Pick>
glm::vec3 Bound(const std::vector<ModelPart>& parts, float start, Pick pick) {
    if (parts.empty())
        return glm::vec3(0.f);
    glm::vec3 bound(start);
    for (const ModelPart& part : parts) {
        const glm::vec3 half = part.mesh.Extents() * part.scale;
        const glm::mat3 turn = glm::mat3_cast(part.rotation);
        // The turned box's half size along each axis: the absolute rows of the turn.
        const glm::vec3 reach =
            glm::abs(turn[0]) * half.x + glm::abs(turn[1]) * half.y + glm::abs(turn[2]) * half.z;
        bound = pick(bound, part.position, reach);
    }
    return bound;
}

}  // namespace

glm::vec3 Model::BoundsMin() const noexcept {
    return Bound(
        parts, std::numeric_limits<float>::max(),
        [](glm::vec3 b, glm::vec3 at, glm::vec3 reach) { return glm::min(b, at - reach); });
}

glm::vec3 Model::BoundsMax() const noexcept {
    return Bound(
        parts, std::numeric_limits<float>::lowest(),
        [](glm::vec3 b, glm::vec3 at, glm::vec3 reach) { return glm::max(b, at + reach); });
}

}  // namespace hexisle
