// The little people of the island: the worker and the helpers who stand at buildings.
#pragma once

#include <array>
#include <memory>

#include "platform/render/model.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

// About this tall in world units at scale one, standing on y = 0 and facing +z.
inline constexpr float kFigureModelHeight = 1.2f;

// Where the moving parts hang from, in the figure's frame.
inline constexpr glm::vec3 kFigureHip{0.09f, 0.47f, 0.f};  // mirrored in x for the left leg
inline constexpr glm::vec3 kFigureShoulder{0.235f, 0.86f, 0.f};
// Along the arm from the shoulder, where a tool is held.
inline constexpr glm::vec3 kFigureHand{0.f, -0.41f, 0.f};

inline constexpr std::size_t kWorkCount = 5;  // one tool per WorkerAnim

// The figure in pieces, so that it can move: the torso (body, head, hat) pivots at the hips,
// each arm hangs from its shoulder and each leg from its hip, and each work has a tool held
// in the hand with its handle along the arm. The shirt tells the player's worker from the
// helpers.
struct FigureParts {
    std::shared_ptr<const Model> torso;
    std::shared_ptr<const Model> arm;
    std::shared_ptr<const Model> leg;
    std::array<std::shared_ptr<const Model>, kWorkCount> tools;  // by WorkerAnim

    [[nodiscard]] const std::shared_ptr<const Model>& ToolFor(WorkerAnim work) const {
        return tools.at(static_cast<std::size_t>(work));
    }
};

[[nodiscard]] std::shared_ptr<const FigureParts> MakeFigureParts(Color shirt);

}  // namespace hexisle
