// A facility that a World steps at fixed points of its frame (physics, tweens, input, settings).
#pragma once

namespace hexisle {

class World;

// Systems are created on first use through World::System<T>() (T needs a constructor taking
// World&) or installed with World::Install; within a phase they run in the order they were made.
class WorldSystem {
  public:
    explicit WorldSystem(World& world) : world_(world) {}
    virtual ~WorldSystem() = default;
    WorldSystem(const WorldSystem&) = delete;
    WorldSystem& operator=(const WorldSystem&) = delete;

    // Pointer and key events are delivered here, before the fixed steps.
    virtual void BeginFrame() {}
    // After the components' FixedUpdate of one fixed step.
    virtual void FixedStep(float /*stepSeconds*/) {}
    // After Update, routines and delayed invocations (tweens advance here).
    virtual void AfterUpdate() {}
    // After LateUpdate (cameras settle here).
    virtual void AfterLateUpdate() {}
    // After deferred destroys and scene loads of the frame (the settings store flushes here).
    virtual void EndOfFrame() {}
    // After the application-quit moments and the tear-down of every scene.
    virtual void OnQuit() {}

    [[nodiscard]] World& world() const { return world_; }

  private:
    World& world_;
};

}  // namespace hexisle
