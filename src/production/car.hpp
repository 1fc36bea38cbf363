// Car: shuttles for ever between the ends of its track, showing goods loaded at the far end and
// delivered at the start; the counts themselves move only through TransferResources.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <glm/glm.hpp>

#include "frame/initializable_behaviour.hpp"
#include "platform/scene/ref.hpp"
#include "world/resource_type.hpp"

namespace hexisle {

class Build;
class Injections;
class PoolManager;
class Resource;
class Tracks;
class Transform;
struct ResourcesContainer;

// Contract:
// - Each move goes to the next path point in `speed` seconds, linear, and the next starts when
//   it completes. Reaching the last point loads and turns back; reaching point 1 on the way
//   back delivers, then the car goes on to point 0 and forward again.
// - On inner moves the car faces at once the point after its target in its direction of
//   travel; on the way to the last point that is the point it stands on, so it keeps its
//   facing there, as it does at both ends.
// - Missing pieces of the scene (track, buildings, stocks, pools) make the show do nothing.
class Car : public InitializableBehaviour {
  public:
    static constexpr std::string_view kClassName = "Car";
    static constexpr std::int32_t kDefaultMaxResources = 20;
    static constexpr float kDefaultSpeed = 0.1f;

    // Set at spawn.
    Ref<Tracks> rail;
    Ref<Build> converter;  // the receiver, on the start hex
    Ref<Build> generator;  // the supplier, on the finish hex
    ResourceType resType = ResourceType::Coin;
    std::int32_t maxResources = kDefaultMaxResources;  // no rule reads it
    // Designer-set.
    std::shared_ptr<const ResourcesContainer> _resources;
    Ref<Transform> resourcesContainer;  // child i shows type i
    float speed = kDefaultSpeed;        // seconds per move, not a speed
    // The point being moved to, and the direction: true towards the last point.
    std::int32_t ind = 0;
    bool forward = true;

    [[nodiscard]] std::string_view className() const noexcept override { return kClassName; }
    void DeclareInjections(Injections& injections) override;

    void MoveTo();
    void GrabRes();
    void GiveRes();
    void ResourcesReveal(ResourceType type);

    void Start() override;

  private:
    void MoveToPoint(std::int32_t index);
    void FacePoint(std::int32_t index);
    void FlyToCar(Resource& piece);
    [[nodiscard]] std::int32_t PointCount() const;
    [[nodiscard]] glm::vec3 Point(std::int32_t index) const;

    Ref<PoolManager> _poolManager;
};

}  // namespace hexisle
