// PoolManager: the initial fill, hand-outs with their warnings, and the lookups by template.
#include "frame/pool_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Keeps queues of idle copies, one per group and member, and serves requests from them, making a
// new copy where the rules allow. Initialize must run first: it sizes the queues, builds the
// lookups from group and template to indexes, and fills the queues. A request by reference is
// turned into indexes, a missing member index is drawn at random, and the copy taken or made is
// placed, activated if asked and numbered. Copies come back through Release to the slot they were
// given when made.
constexpr std::string_view kNoIndexesLeft = "No PoolableGameObject indexes left, ID: (";
constexpr std::string_view kNoneLeftCreated = "No PoolableGameObjects left, ID: (";
constexpr std::string_view kLimitedDestroyed = "Limited PoolableGameObject was destroyed, ID: (";
constexpr std::string_view kDestroyed = "PoolableGameObject was destroyed, ID: (";
constexpr std::string_view kGroupNotFound = "PoolGroup not found: ";
constexpr std::string_view kTemplateNotFound = "PoolableGameObject not found: ";

// Closes the parenthesis that the message constants leave open: Slot(2, -1) gives "2, -1)", where
// -1 means that no member was chosen.
std::string Slot(int groupIndex, int itemIndex) {
    return std::to_string(groupIndex) + ", " + std::to_string(itemIndex) + ")";
}

}  // namespace

// Works in two passes, because CreateObject needs the queues of the first pass to exist before the
// second one makes copies.
void PoolManager::Initialize() {
    _pool.assign(groupObjects.size(), {});
    _poolGroups.clear();
    _poolableObjects.clear();
    // One index buffer serves all limited groups, so it needs the size of the largest: limited
    // groups of 3 and 8 members and an unlimited one of 20 give 8.
    std::size_t widestLimited = 0;
    for (std::size_t g = 0; g < groupObjects.size(); ++g) {
        const PoolGroup* group = groupObjects[g].get();
        // A null group is skipped but keeps its position, so the indexes of later groups do not
        // shift.
        if (!group)
            continue;
        _pool[g].resize(group->objects.size());
        // A group listed twice keeps its last position.
        std::erase_if(_poolGroups, [&](const auto& entry) { return entry.first == group; });
        _poolGroups.emplace_back(group, static_cast<int>(g));
        // A template listed more than once keeps the last pair of indexes written for it.
        for (std::size_t k = 0; k < group->objects.size(); ++k)
            _poolableObjects[group->objects[k].key()] = {static_cast<int>(g), static_cast<int>(k)};
        if (group->isLimited)
            widestLimited = std::max(widestLimited, group->objects.size());
    }

    const glm::vec3 position = tempPoint ? tempPoint->position() : glm::vec3(0.f);
    const glm::quat rotation = tempPoint ? tempPoint->rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);
    for (std::size_t g = 0; g < groupObjects.size(); ++g) {
        const PoolGroup* group = groupObjects[g].get();
        if (!group)
            continue;
        // All copies of the group are made before any is released. Released one by one, the first
        // copy would go back to the queue and be taken again by the next CreateObject, so an
        // initialCount of 3 would leave one idle copy instead of three.
        for (std::size_t k = 0; k < group->objects.size(); ++k)
            for (std::int32_t n = 0; n < group->initialCount; ++n)
                _temp.emplace_back(CreateObject(static_cast<int>(g), static_cast<int>(k), position,
                                                rotation, true, true));
        // Releasing in creation order makes the oldest copy the first to be handed out.
        for (const Ref<PoolableObject>& copy : _temp)
            if (copy)
                copy->Release();
        _temp.clear();
    }
    // Sized once so that random draws from limited groups never allocate.
    _limitedIndexes.assign(widestLimited, 0);
}

// A named member is located by its template alone; the reference's group is then only tested for
// null. With no member named, itemIndex stays -1 and asks for a random draw. A failed lookup has
// already warned and ends as none through groupIndex -1.
PoolableObject* PoolManager::CreateObject(const PoolReference& reference, glm::vec3 position,
                                          glm::quat rotation, bool needToActivate) {
    if (!reference.poolGroup)
        return nullptr;
    int groupIndex = -1;
    int itemIndex = -1;
    if (reference.poolableObject.IsEmpty()) {
        groupIndex = GetGroupIndex(reference.poolGroup.get());
    } else {
        std::tie(groupIndex, itemIndex) = GetObjectIndexes(reference.poolableObject);
    }
    return CreateObject(groupIndex, itemIndex, position, rotation, needToActivate, false);
}

PoolableObject* PoolManager::CreateObject(int groupIndex, int itemIndex, glm::vec3 position,
                                          glm::quat rotation, bool needToActivate, bool isInitial) {
    // -1 is the lookups' answer for "not found" and returns none quietly; any other bad group
    // index is a caller's error and throws.
    if (groupIndex == -1)
        return nullptr;
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= _pool.size() ||
        !groupObjects[groupIndex])
        throw std::out_of_range("No pool group at index " + std::to_string(groupIndex) + " in " +
                                gameObject().ScenePath());
    const PoolGroup& group = *groupObjects[groupIndex];
    const auto memberCount = static_cast<int>(group.objects.size());

    if (itemIndex == -1) {
        if (group.isLimited) {
            // Packs the members that have idle copies to the front of the buffer. With idle counts
            // 0, 2 and 1 it holds 1 and 2 and the count is 2, so a draw of 0 or 1 picks member 1
            // or 2, each equally likely however many copies wait.
            _limitedCount = 0;
            for (int k = 0; k < memberCount; ++k)
                if (!_pool[groupIndex][k].empty())
                    _limitedIndexes[_limitedCount++] = k;
        } else {
            _limitedCount = memberCount;  // any member, idle copies or not
        }
        // Reached when a limited group has no idle copy, or an unlimited one has no members.
        if (_limitedCount == 0) {
            Log::Warning(std::string(kNoIndexesLeft) + Slot(groupIndex, itemIndex), this);
            return nullptr;
        }
        const int drawn = Random::Shared().Range(0, _limitedCount);
        itemIndex = group.isLimited ? _limitedIndexes[drawn] : drawn;
    }

    IdleQueue<Ref<PoolableObject>>& queue = Queue(groupIndex, itemIndex);
    PoolableObject* copy = nullptr;
    // copy stays null here, so a new one is made below. A request for a named member therefore
    // grows even a limited group, with a warning except during the initial fill.
    if (queue.empty()) {
        if (group.isLimited && !isInitial)
            Log::Warning(
                std::string(kNoneLeftCreated) + Slot(groupIndex, itemIndex) + " was Created!",
                this);
    } else {
        // The entry leaves the queue before it is tested, so a destroyed copy is met only once.
        copy = queue.PopFront().get();
        if (!copy) {
            if (group.isLimited) {
                Log::Warning(std::string(kLimitedDestroyed) + Slot(groupIndex, itemIndex), this);
                return nullptr;
            }
            Log::Warning(std::string(kDestroyed) + Slot(groupIndex, itemIndex), this);
        }
    }

    // Placement comes before activation, so whatever runs on activation sees the new position and
    // rotation.
    if (copy) {
        Transform& placed = copy->transform();
        placed.SetPosition(position);
        // Idle copies sit at the root, so their local rotation is their rotation; skipping an
        // unchanged one saves the normalization on the hot path.
        if (placed.localRotation() != rotation)
            placed.SetRotation(rotation);
    } else {
        // Needs no placing, since it is instantiated at the requested position and rotation.
        copy = &MakeCopy(groupIndex, itemIndex, position, rotation);
    }
    if (needToActivate)
        copy->gameObject().SetActive(true);
    // The initial fill uses up ids too: 2 members with an initialCount of 5 take 1 to 10, and the
    // next hand-out gets 11. A reused copy gets a new id each time.
    copy->SetID(_id++);
    return copy;
}

// The copy is told its pool and both indexes, which is how a later release can name the right
// queue. If the template's root has no PoolableObject, the new object is destroyed before the
// throw so that it does not stay in the world.
PoolableObject& PoolManager::MakeCopy(int groupIndex, int itemIndex, glm::vec3 position,
                                      glm::quat rotation) {
    const Prefab& poolTemplate = groupObjects[groupIndex]->objects[itemIndex];
    GameObject& root = world().Instantiate(poolTemplate, position, rotation);
    auto* copy = root.GetComponent<PoolableObject>();
    if (!copy) {
        world().DestroyImmediate(root);
        throw std::logic_error("Pool template without a PoolableObject: " + poolTemplate.name());
    }
    copy->SetPoolManager(*this, groupIndex, itemIndex);
    return *copy;
}

// Only queues the copy; it changes neither its active state nor its placement.
void PoolManager::Release(int groupIndex, int itemIndex, PoolableObject& object) {
    Queue(groupIndex, itemIndex).PushBack(Ref<PoolableObject>(object));
}

// Checks both indexes before touching _pool. The row of a null group is empty, so every item index
// in it throws.
IdleQueue<Ref<PoolableObject>>& PoolManager::Queue(int groupIndex, int itemIndex) {
    if (groupIndex < 0 || static_cast<std::size_t>(groupIndex) >= _pool.size() || itemIndex < 0 ||
        static_cast<std::size_t>(itemIndex) >= _pool[groupIndex].size())
        throw std::out_of_range("No pool slot (" + Slot(groupIndex, itemIndex) + " in " +
                                gameObject().ScenePath());
    return _pool[groupIndex][itemIndex];
}

// The cast reuses the range check of Queue; only the size is read, so nothing changes.
std::size_t PoolManager::IdleCount(int groupIndex, int itemIndex) const {
    return const_cast<PoolManager*>(this)->Queue(groupIndex, itemIndex).size();
}

// Groups are compared by address, so another asset with the same content counts as unknown.
int PoolManager::GetGroupIndex(const PoolGroup* group) const {
    if (!group)
        return -1;
    for (const auto& [known, index] : _poolGroups)
        if (known == group)
            return index;
    Log::Warning(std::string(kGroupNotFound) + group->name, this);
    return -1;
}

std::pair<int, int> PoolManager::GetObjectIndexes(const Prefab& poolTemplate) const {
    if (poolTemplate.IsEmpty())
        return {-1, -1};
    if (const auto it = _poolableObjects.find(poolTemplate.key()); it != _poolableObjects.end())
        return it->second;
    Log::Warning(std::string(kTemplateNotFound) + poolTemplate.name(), this);
    return {-1, -1};
}

// Searches one group only and does not warn, unlike GetObjectIndexes. A template listed twice
// gives its first position, and a group index out of range throws.
int PoolManager::FindItemIndex(int groupIndex, const Prefab& poolTemplate) const {
    const std::vector<Prefab>& members = groupObjects.at(groupIndex)->objects;
    const auto it = std::find(members.begin(), members.end(), poolTemplate);
    return it == members.end() ? -1 : static_cast<int>(it - members.begin());
}

// Draws without looking at idle copies, and each call draws anew, so the result does not predict
// what CreateObject will hand out for the same reference. A named member is returned without a
// check that the group holds it.
Prefab PoolManager::GetTemplate(const PoolReference& reference) const {
    if (!reference.poolGroup)
        return {};
    if (!reference.poolableObject.IsEmpty())
        return reference.poolableObject;
    const std::vector<Prefab>& members = reference.poolGroup->objects;
    if (members.empty())
        return {};
    return members[Random::Shared().Range(0, static_cast<int>(members.size()))];
}

// Gives a label such as "Wood > Plank", or "Wood (random)" with no member named. "Not found" means
// that the template was in no group when Initialize ran.
std::string PoolManager::GetItemName(const PoolGroup* group, const Prefab& member) const {
    if (!group)
        return "None";
    if (member.IsEmpty())
        return group->name + " (random)";
    if (!_poolableObjects.contains(member.key()))
        return "Not found";
    return group->name + " > " + member.name();
}

}  // namespace hexisle
