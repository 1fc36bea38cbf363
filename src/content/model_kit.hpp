// ModelKit: a small vocabulary for putting low-poly models together from built-in shapes.
#pragma once

#include <memory>
#include <string>

#include "platform/render/model.hpp"

namespace hexisle {

// Positions are of each shape's centre, in a frame with the ground at y = 0 and the front
// towards -z, where the camera looks from. Turns are about y in degrees unless given as a quat.
class ModelKit {
  public:
    explicit ModelKit(std::string name) { model_.name = std::move(name); }

    ModelKit& Box(glm::vec3 size, glm::vec3 at, Color color, float turnDegrees = 0.f);
    ModelKit& Cylinder(float radius, float height, glm::vec3 at, Color color);
    // A cylinder lying along x.
    ModelKit& Log(float radius, float length, glm::vec3 at, Color color, float turnDegrees = 0.f);
    ModelKit& Sphere(float radius, glm::vec3 at, Color color, glm::vec3 squash = glm::vec3(1.f));
    ModelKit& Capsule(float radius, float height, glm::vec3 at, Color color);
    ModelKit& Cone(float radius, float height, glm::vec3 at, Color color);
    // A hex prism: low, for pads and tiers.
    ModelKit& Prism(float radius, float height, glm::vec3 at, Color color);
    // A box tilted about x by `tiltDegrees`, for roofs and awnings.
    ModelKit& Slab(glm::vec3 size, glm::vec3 at, Color color, float tiltDegrees,
                   float turnDegrees = 0.f);
    // A pitched roof of two slabs over a footprint `width` (x) by `depth` (z), ridge along x.
    ModelKit& Roof(float width, float depth, float rise, glm::vec3 eavesAt, Color color);
    ModelKit& Part(Mesh mesh, glm::vec3 at, glm::quat turn, Color color);
    // Every part of `model`, shrunk or grown by `scale` about its origin, with that at `at`.
    ModelKit& Include(const Model& model, glm::vec3 at, float scale);

    [[nodiscard]] std::shared_ptr<const Model> Build() const {
        return std::make_shared<const Model>(model_);
    }

  private:
    Model model_;
};

}  // namespace hexisle
