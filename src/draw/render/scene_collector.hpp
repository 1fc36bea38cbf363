// Gathers what the 3D pass draws: the enabled mesh renderers and the live particles.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "draw/render/draw_list.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class ParticleSystem;
class Transform;
class World;

class SceneCollector {
  public:
    // Frames between searches for particle systems when the object count stays the same;
    // the engine keeps no list of them, and a walk of a large island every frame costs.
    static constexpr int kParticleSearchInterval = 15;

    void Collect(World& world, DrawList& list);

  private:
    // Renderers of one object tree share their ancestors: each ancestor's world matrix is worked
    // out once a frame instead of once per descendant.
    [[nodiscard]] glm::mat4 WorldMatrixOf(const Transform& transform);
    [[nodiscard]] const glm::mat4& ParentMatrixOf(const Transform& parent);
    void FindParticleSystems(World& world);
    static void AddParticles(const ParticleSystem& system, DrawList& list);

    std::unordered_map<const Transform*, glm::mat4> parentMatrices_;
    std::vector<Ref<ParticleSystem>> particleSystems_;
    std::size_t objectCountAtSearch_ = 0;
    int framesSinceSearch_ = kParticleSearchInterval;
};

}  // namespace hexisle
