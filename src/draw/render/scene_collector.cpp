// Reads renderers and particles out of the world into the draw list.
#include "draw/render/scene_collector.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/display/enabled_set.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Turns the world's state into draw list entries on each Collect: enabled mesh renderers first,
// then particles as small spheres. World matrices come from two methods that call each other up
// the parent chain, with ancestors kept in a map for one Collect. Particle systems come from a
// search of the world whose result is reused between frames, so the stored refs are checked again
// before use.
constexpr const char* kColorProperty = "_Color";
// Particles shrink and fade over the last part of their life instead of popping out.
constexpr float kParticleFadeFraction = 0.3f;

// A colour in the property block wins over the renderer's own.
Color ColorOf(const MeshRenderer& renderer) {
    if (const auto& block = renderer.propertyBlock())
        if (auto color = block->GetColor(kColorProperty))
            return *color;
    return renderer.color();
}

}  // namespace

glm::mat4 SceneCollector::WorldMatrixOf(const Transform& transform) {
    // The same product as Transform::localToWorldMatrix.
    const glm::mat4 local = glm::translate(glm::mat4(1.f), transform.localPosition()) *
                            glm::mat4_cast(transform.localRotation()) *
                            glm::scale(glm::mat4(1.f), transform.localScale());
    const Transform* parent = transform.parent();
    return parent ? ParentMatrixOf(*parent) * local : local;
}

const glm::mat4& SceneCollector::ParentMatrixOf(const Transform& parent) {
    if (auto it = parentMatrices_.find(&parent); it != parentMatrices_.end())
        return it->second;
    // The recursion finishes before the insertion, so a chain of ancestors enters the map from the
    // root down.
    const glm::mat4 world = WorldMatrixOf(parent);
    // Nodes of the map stay put, so the reference outlives later insertions.
    return parentMatrices_.emplace(&parent, world).first->second;
}

void SceneCollector::Collect(World& world, DrawList& list) {
    // Transforms can move or disappear between frames and the keys are plain pointers, so no
    // matrix may outlive its frame.
    parentMatrices_.clear();
    if (auto* renderers = world.FindSystem<EnabledSet<MeshRenderer>>()) {
        for (MeshRenderer* renderer : renderers->Members()) {
            if (!renderer->IsDrawn())
                continue;
            list.Add(renderer->mesh(), WorldMatrixOf(renderer->transform()), ColorOf(*renderer),
                     renderer->material());
        }
    }
    // The increment stands first so that it runs in every frame. The counter starts at the
    // interval, so the first Collect searches; with a steady object count the next search comes 15
    // calls later. A system added to an existing object may therefore show up a few frames late.
    if (++framesSinceSearch_ >= kParticleSearchInterval ||
        world.objectCount() != objectCountAtSearch_)
        FindParticleSystems(world);
    for (const Ref<ParticleSystem>& ref : particleSystems_)
        if (const ParticleSystem* system = ref.get(); system && system->isActiveAndEnabled())
            AddParticles(*system, list);
}

void SceneCollector::FindParticleSystems(World& world) {
    particleSystems_.clear();
    for (ParticleSystem* system : world.FindObjectsOfType<ParticleSystem>())
        particleSystems_.emplace_back(system);
    objectCountAtSearch_ = world.objectCount();
    framesSinceSearch_ = 0;
}

void SceneCollector::AddParticles(const ParticleSystem& system, DrawList& list) {
    static const std::string kPlainMaterial;
    for (const Particle& particle : system.particles()) {
        // A start lifetime of zero or less counts as a spent life, which avoids the division and
        // gives full fade.
        const float life = particle.startLifetime > 0.f
                               ? particle.remainingLifetime / particle.startLifetime
                               : 0.f;
        const float fade = std::clamp(life / kParticleFadeFraction, 0.f, 1.f);
        Color color = particle.startColor;
        color.w *= fade;
        // With 0.15 of its life left a particle has fade 0.5, so half its alpha and 0.375 of
        // startSize as radius instead of 0.5. At fade 0 the radius is still half the full one; the
        // alpha does the vanishing.
        const float radius = particle.startSize * 0.5f * (0.5f + 0.5f * fade);
        list.Add(Mesh::Sphere(radius), glm::translate(glm::mat4(1.f), particle.position), color,
                 kPlainMaterial);
    }
}

}  // namespace hexisle
