// Model: a mesh put together from built-in shapes, each placed and coloured, drawn as one piece.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/color.hpp"
#include "platform/render/mesh.hpp"

namespace hexisle {

// One shape of a model, in the model's own frame. The renderer multiplies the part's colour
// by its renderer's colour, so a white renderer shows the model as made.
struct ModelPart {
    Mesh mesh;  // a built-in shape; models do not nest
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 scale{1.f};  // along the shape's own axes, before the turn
    Color color{1.f};
};

struct Model {
    std::string name;
    std::vector<ModelPart> parts;

    // The smallest box around every part, in the model's frame; zero for no parts.
    [[nodiscard]] glm::vec3 BoundsMin() const noexcept;
    [[nodiscard]] glm::vec3 BoundsMax() const noexcept;
};

}  // namespace hexisle
