// TemplateInstancePool: hands out instances of templates under a parent, reusing returned ones,
// and takes instances back at once or after a delay of game time.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class GameObject;
class Transform;

// One per world (world.System<TemplateInstancePool>()).
// - Get gives an active instance under `parent`, with the template's root position, rotation
//   and scale; a reused one is enabled again, a new one runs its creation moments. Either way
//   the pool already knows the instance when its OnEnable runs, so it may ask to be returned.
// - Return deactivates an instance and leaves it, inactive, where it is; an idle instance that
//   goes with its parent or scene is simply forgotten. Objects that did not come from the pool
//   and idle instances are left alone (false).
// - A delayed return fires at the start of the frame in which its time has come, ahead of any
//   routine waiting as long, and only if the instance has not been returned and handed out since.
class TemplateInstancePool : public WorldSystem {
  public:
    explicit TemplateInstancePool(World& world);
    ~TemplateInstancePool() override;

    GameObject& Get(const Prefab& prefab, Transform* parent = nullptr);
    bool Return(GameObject& instance);
    bool Return(GameObject& instance, float delaySeconds);

    [[nodiscard]] bool IsPooled(const GameObject& instance) const;
    [[nodiscard]] std::size_t idleCount(const Prefab& prefab) const;

    void BeginFrame() override;

  private:
    struct Record {
        Prefab prefab;
        Ref<GameObject> instance;
        std::uint64_t lease = 0;  // counts hand-outs, so a stale delayed return is recognised
        bool idle = false;
    };
    struct DelayedReturn {
        double due;
        std::int64_t instanceId;
        std::uint64_t lease;
    };

    [[nodiscard]] Record* FindRecord(const GameObject& instance);
    [[nodiscard]] const Record* FindRecord(const GameObject& instance) const;
    void PruneDeadRecords();

    std::unordered_map<const void*, std::vector<Ref<GameObject>>> idle_;
    std::unordered_map<std::int64_t, Record> records_;
    std::vector<DelayedReturn> delayed_;
    std::size_t pruneThreshold_ = 64;
};

}  // namespace hexisle
