// PoolManager: hands out positioned, activated copies of pooled templates and takes them back,
// so the many resource pieces are reused instead of created and destroyed one by one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frame/idle_queue.hpp"
#include "frame/pool_group.hpp"
#include "frame/poolable_object.hpp"
#include "frame/singleton.hpp"
#include "platform/scene/transform.hpp"

namespace hexisle {

// Contract: the initial fill (initialCount copies per member, made active at `tempPoint` so
// their creation moments run, then released in creation order) happens in Initialize. Queues
// are first-in first-out. Every hand-out gets a fresh id from 1 up. Problems are warnings and the
// call returns none (unknown group, a limited group with no idle copy for a random request, a
// destroyed idle copy of a limited group) or makes a new copy (empty queue; a destroyed idle copy
// of an unlimited group). Copies are never destroyed by the pool.
class PoolManager : public Singleton<PoolManager> {
  public:
    static constexpr int kExecutionOrder = -100;
    static constexpr std::string_view kClassName = "PoolManager";

    // Designer-set: the groups (a group's index is its position) and where the fill happens.
    std::vector<std::shared_ptr<const PoolGroup>> groupObjects;
    Ref<Transform> tempPoint;

    // The game's entry point; none for a reference without a group.
    PoolableObject* CreateObject(const PoolReference& reference, glm::vec3 position,
                                 glm::quat rotation = glm::quat(1.f, 0.f, 0.f, 0.f),
                                 bool needToActivate = true);
    // itemIndex -1: any member, drawn at random.
    PoolableObject* CreateObject(int groupIndex, int itemIndex, glm::vec3 position,
                                 glm::quat rotation, bool needToActivate, bool isInitial);
    // Puts an idle copy at the end of its queue (PoolableObject::Release calls it).
    void Release(int groupIndex, int itemIndex, PoolableObject& object);

    // -1 for none; a group that is not in groupObjects also warns.
    [[nodiscard]] int GetGroupIndex(const PoolGroup* group) const;
    // (-1, -1) for none; an unknown template also warns.
    [[nodiscard]] std::pair<int, int> GetObjectIndexes(const Prefab& poolTemplate) const;
    [[nodiscard]] int FindItemIndex(int groupIndex, const Prefab& poolTemplate) const;
    // The named member, else a member of the group drawn at random; empty without a group.
    [[nodiscard]] Prefab GetTemplate(const PoolReference& reference) const;
    [[nodiscard]] std::string GetItemName(const PoolGroup* group, const Prefab& member) const;

    [[nodiscard]] std::size_t IdleCount(int groupIndex, int itemIndex) const;

  protected:
    void Initialize() override;

  private:
    [[nodiscard]] PoolableObject& MakeCopy(int groupIndex, int itemIndex, glm::vec3 position,
                                           glm::quat rotation);
    [[nodiscard]] IdleQueue<Ref<PoolableObject>>& Queue(int groupIndex, int itemIndex);

    std::vector<std::vector<IdleQueue<Ref<PoolableObject>>>> _pool;
    // Groups are few: a flat list scans faster than a hash lookup.
    std::vector<std::pair<const PoolGroup*, int>> _poolGroups;
    std::unordered_map<const void*, std::pair<int, int>> _poolableObjects;  // by template key
    std::vector<Ref<PoolableObject>> _temp;
    std::int32_t _id = 1;
    std::vector<std::int32_t> _limitedIndexes;
    std::int32_t _limitedCount = 0;
};

}  // namespace hexisle
