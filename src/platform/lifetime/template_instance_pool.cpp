// Hand-out, return and delayed return of template instances.
#include "platform/lifetime/template_instance_pool.hpp"

#include <algorithm>
#include <utility>

#include "platform/scene/world.hpp"

namespace hexisle {
namespace {
// The routine scheduler resumes timed waits this early too; matching it keeps a delayed return
// ahead of a routine that waits the same time.
constexpr double kDueTolerance = 1e-5;
}  // namespace

// Reuses prefab instances instead of creating one per request. Get takes the most recently
// returned idle instance of the prefab or instantiates a new one, and Return deactivates it and
// puts it back. A record per instance tells whether it is idle and which hand-out it is in.
// Delayed returns remember that hand-out number and are carried out by BeginFrame, so one left
// from an earlier use does nothing.
TemplateInstancePool::TemplateInstancePool(World& world) : WorldSystem(world) {}

TemplateInstancePool::~TemplateInstancePool() = default;

GameObject& TemplateInstancePool::Get(const Prefab& prefab, Transform* parent) {
    auto& idle = idle_[prefab.key()];
    while (!idle.empty()) {
        GameObject* instance = idle.back().get();
        idle.pop_back();
        Record* record = instance ? FindRecord(*instance) : nullptr;
        if (!record || !record->idle)
            continue;
        record->idle = false;
        // Invalidates delayed returns of the previous use. Say lease 1 asked for a return in 2
        // seconds but came back early: the next Get makes it 2, and the old entry no longer
        // matches.
        ++record->lease;
        Transform& transform = instance->transform();
        transform.SetParent(parent, false);
        // The last user may have moved, turned or scaled the instance, so the local values are
        // taken from the prefab again.
        const Transform& sample = world().PrefabSample(prefab).transform();
        transform.SetLocalPosition(sample.localPosition());
        transform.SetLocalRotation(sample.localRotation());
        transform.SetLocalScale(sample.localScale());
        // Activated last, so code run on enabling finds the parent and transform already in place.
        instance->SetActive(true);
        return *instance;
    }

    GameObject* created = nullptr;
    {
        // The record must exist before the instance's OnEnable, which may ask for its return.
        World::CreationBatch batch(world());
        created = &world().Instantiate(prefab, parent);
        records_[created->instanceId()] = Record{prefab, Ref<GameObject>(created), 1, false};
        PruneDeadRecords();
    }
    return *created;
}

bool TemplateInstancePool::Return(GameObject& instance) {
    Record* record = FindRecord(instance);
    if (!record || record->idle)
        return false;
    // Marked idle before deactivation, so a second Return made while it is being switched off gets
    // false and cannot list the instance twice.
    record->idle = true;
    idle_[record->prefab.key()].push_back(record->instance);
    instance.SetActive(false);
    return true;
}

bool TemplateInstancePool::Return(GameObject& instance, float delaySeconds) {
    if (delaySeconds <= 0.f)
        return Return(instance);
    const Record* record = FindRecord(instance);
    if (!record || record->idle)
        return false;
    // The current lease is stored with the due time, tying the request to this hand-out.
    delayed_.push_back(
        {world().clock().time() + delaySeconds, instance.instanceId(), record->lease});
    return true;
}

bool TemplateInstancePool::IsPooled(const GameObject& instance) const {
    // True for idle instances as well as those handed out.
    return FindRecord(instance) != nullptr;
}

std::size_t TemplateInstancePool::idleCount(const Prefab& prefab) const {
    const auto it = idle_.find(prefab.key());
    if (it == idle_.end())
        return 0;
    return static_cast<std::size_t>(
        std::count_if(it->second.begin(), it->second.end(),
                      [](const Ref<GameObject>& ref) { return bool(ref); }));
}

void TemplateInstancePool::BeginFrame() {
    if (delayed_.empty())
        return;
    const double now = world().clock().time();
    // Due entries are moved out first, because returning an instance can run code that schedules
    // further returns and changes delayed_.
    std::vector<DelayedReturn> due;
    std::erase_if(delayed_, [&](const DelayedReturn& entry) {
        // With a due time of 2.0, a clock at 1.999995 already counts.
        if (entry.due > now + kDueTolerance)
            return false;
        due.push_back(entry);
        return true;
    });
    // Earliest first, as the instances would have gone one by one.
    std::stable_sort(due.begin(), due.end(),
                     [](const DelayedReturn& a, const DelayedReturn& b) { return a.due < b.due; });
    for (const DelayedReturn& entry : due) {
        // Looked up afresh for each entry, since an earlier return in this loop may have changed
        // the records.
        const auto it = records_.find(entry.instanceId);
        if (it == records_.end() || it->second.lease != entry.lease)
            continue;
        if (GameObject* instance = it->second.instance.get())
            Return(*instance);
    }
}

TemplateInstancePool::Record* TemplateInstancePool::FindRecord(const GameObject& instance) {
    return const_cast<Record*>(std::as_const(*this).FindRecord(instance));
}

const TemplateInstancePool::Record* TemplateInstancePool::FindRecord(
    const GameObject& instance) const {
    const auto it = records_.find(instance.instanceId());
    if (it == records_.end() || !it->second.instance)
        return nullptr;
    return &it->second;
}

void TemplateInstancePool::PruneDeadRecords() {
    // Scanning waits until the map has doubled, which spreads its cost over many creations: 100
    // survivors set the next scan at 200 records.
    if (records_.size() < pruneThreshold_)
        return;
    std::erase_if(records_, [](const auto& entry) { return !entry.second.instance; });
    pruneThreshold_ = std::max<std::size_t>(64, records_.size() * 2);
}

}  // namespace hexisle
