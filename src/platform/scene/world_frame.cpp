// The world's lifecycle dispatch (Awake, OnEnable, Start, OnDisable) and the frame loop.
#include <algorithm>

#include "platform/scene/world.hpp"

namespace hexisle {

void World::SortByExecutionOrder(std::vector<FrameEntry>& entries) {
    auto earlier = [](const FrameEntry& a, const FrameEntry& b) { return a.order < b.order; };
    // Usually in order already, and stable_sort would take a buffer every time.
    if (!std::is_sorted(entries.begin(), entries.end(), earlier))
        std::stable_sort(entries.begin(), entries.end(), earlier);
}

void World::Activate(std::vector<FrameEntry>& components) {
    SortByExecutionOrder(components);
    for (const FrameEntry& entry : components) {
        if (!ObjectRegistry::IsAlive(entry.id))
            continue;  // destroyed by an earlier moment
        Component& c = *entry.component;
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
        if (c.class_->hasUpdate)
            updateList_.Add(c);
        if (c.class_->hasFixedUpdate)
            fixedUpdateList_.Add(c);
        if (c.class_->hasLateUpdate)
            lateUpdateList_.Add(c);
        RunHook(c, [&] { c.Awake(); });
        if (!ObjectRegistry::IsAlive(id))
            return;
    }
    if (c.enabled() && c.gameObject().activeInHierarchy() && !c.enabledCalled_ && !c.destroying_) {
        c.enabledCalled_ = true;
        // A class without Start and per-frame hooks has nothing to wait for: it counts as
        // started at once, and the start pass never reads it.
        if (c.class_->waitsForStart) {
            QueueStart(c);
        } else if (!c.started_) {
            c.started_ = true;
            BecomeQuietIfDone(c, id);
        }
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
    pendingStarts_.emplace_back(c);
}

void World::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<FrameEntry> batch;
        batch.swap(pendingStarts_);
        SortByExecutionOrder(batch);
        for (std::size_t i = 0; i < batch.size(); ++i) {
            const FrameEntry& entry = batch[i];
            if (!ObjectRegistry::IsAlive(entry.id))
                continue;
            Component& c = *entry.component;
            c.startQueued_ = false;
            // Disabled before its Start: it is queued again when it is next enabled.
            if (!c.enabledCalled_ || c.started_)
                continue;
            c.started_ = true;
            RunHook(c, [&] { c.Start(); });
            BecomeQuietIfDone(c, entry.id);
        }
    }
}

void World::BecomeQuietIfDone(Component& c, ObjectId id) noexcept {
    // A routine still running must stop with its object; one started later calls it back.
    if (c.quiet_ || c.class_->hearsActivity || c.routineHead_ != 0 || c.destroying_ ||
        !ObjectRegistry::IsAlive(id))
        return;
    c.quiet_ = true;
    --c.gameObject_->loudComponents_;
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
                receivers.emplace_back(*c);
    });
    for (const FrameEntry& receiver : receivers)
        if (ObjectRegistry::IsAlive(receiver.id))
            RunHook(*receiver.component, [&] { receiver.component->OnApplicationQuit(); });
    DestroyAllObjects();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnQuit();
}

}  // namespace hexisle
