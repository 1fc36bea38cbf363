// The world's lifecycle dispatch (Awake, OnEnable, Start, OnDisable) and the frame loop.
#include <algorithm>

#include "platform/scene/world.hpp"

namespace hexisle {

void World::SortByExecutionOrder(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(),
                     [](const Component* a, const Component* b) {
                         return a->executionOrder() < b->executionOrder();
                     });
}

void World::Activate(std::vector<Component*>& components) {
    SortByExecutionOrder(components);
    std::vector<ObjectId> ids;
    ids.reserve(components.size());
    for (Component* c : components)
        ids.push_back(c->id());
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!ObjectRegistry::IsAlive(ids[i]))
            continue;  // destroyed by an earlier moment
        Component& c = *components[i];
        // A batch still open wakes its components when it ends, not when they are switched on.
        if (c.inCreationBatch_)
            continue;
        if (c.gameObject().activeInHierarchy())
            ActivateComponent(c);
    }
}

void World::ActivateComponent(Component& c) {
    if (c.destroying_)
        return;
    const ObjectId id = c.id();
    if (!c.awoken_) {
        c.awoken_ = true;
        if (c.hasUpdate_)
            updateList_.Add(c);
        if (c.hasFixedUpdate_)
            fixedUpdateList_.Add(c);
        if (c.hasLateUpdate_)
            lateUpdateList_.Add(c);
        RunHook(c, [&] { c.Awake(); });
        if (!ObjectRegistry::IsAlive(id))
            return;
    }
    if (c.enabled() && c.gameObject().activeInHierarchy() && !c.enabledCalled_ && !c.destroying_) {
        c.enabledCalled_ = true;
        QueueStart(c);
        RunHook(c, [&] { c.OnEnable(); });
    }
}

void World::DeactivateComponent(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        RunHook(c, [&] { c.OnDisable(); });
    }
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_)
        return;
    c.startQueued_ = true;
    pendingStarts_.push_back({&c, c.id()});
}

void World::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<FrameEntry> batch;
        batch.swap(pendingStarts_);
        std::erase_if(batch, [](const FrameEntry& e) { return !ObjectRegistry::IsAlive(e.id); });
        std::stable_sort(batch.begin(), batch.end(), [](const FrameEntry& a, const FrameEntry& b) {
            return a.component->executionOrder() < b.component->executionOrder();
        });
        for (const FrameEntry& entry : batch) {
            if (!ObjectRegistry::IsAlive(entry.id))
                continue;
            Component& c = *entry.component;
            c.startQueued_ = false;
            // Disabled before its Start: it is queued again when it is next enabled.
            if (!c.enabledCalled_ || c.started_)
                continue;
            c.started_ = true;
            RunHook(c, [&] { c.Start(); });
        }
    }
}

void World::RunFrameList(FrameList& list, void (Component::*hook)()) {
    list.ForEach([this, hook](Component& c) {
        if (c.started_ && c.enabledCalled_)
            RunHook(c, [&] { (c.*hook)(); });
    });
}

void World::Step(float realSeconds) {
    if (quit_)
        return;
    const float scaled = clock_.BeginFrame(realSeconds);
    routines_.BeginFrame();
    RunPendingStarts();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeginFrame();

    fixedAccumulator_ += scaled;
    while (fixedAccumulator_ >= Clock::kFixedDeltaTime * 0.9999f) {
        fixedAccumulator_ -= Clock::kFixedDeltaTime;
        clock_.EnterFixedStep();
        RunFrameList(fixedUpdateList_, &Component::FixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep(Clock::kFixedDeltaTime);
        clock_.LeaveFixedStep();
    }

    RunPendingStarts();
    RunFrameList(updateList_, &Component::Update);
    routines_.Tick();
    invoker_.Tick();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterUpdate();
    RunFrameList(lateUpdateList_, &Component::LateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterLateUpdate();

    ProcessDeferredDestroys();
    ProcessSceneLoads();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->EndOfFrame();
    // Moved out first: a destructor that destroys something must not grow the list being freed.
    auto objects = std::move(objectGraveyard_);
    auto components = std::move(componentGraveyard_);
    objectGraveyard_.clear();
    componentGraveyard_.clear();
}

void World::Quit() {
    if (quit_)
        return;
    quit_ = true;
    std::vector<FrameEntry> receivers;
    ForEachObject(false, [&](GameObject& object) {
        for (const auto& c : object.components())
            if (c->awoken_)
                receivers.push_back({c.get(), c->id()});
    });
    for (const FrameEntry& receiver : receivers)
        if (ObjectRegistry::IsAlive(receiver.id))
            RunHook(*receiver.component, [&] { receiver.component->OnApplicationQuit(); });
    DestroyAllObjects();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnQuit();
}

}  // namespace hexisle
