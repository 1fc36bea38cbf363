// Delayed invocations on game time: they outlive deactivation and end with their component.
#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <unordered_map>
#include <vector>

#include "platform/core/clock.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/object.hpp"

namespace hexisle {

class Component;

// Due invocations run once per frame, after the routines, in due order (ties by scheduling
// order); one scheduled during a frame runs at the earliest in the next. Nothing runs while the
// time scale is 0.
class Invoker {
  public:
    explicit Invoker(const Clock& clock) : clock_(clock) {}

    InvokeHandle Schedule(Component& owner, std::function<void()> action, double seconds,
                          double repeatSeconds = 0.0);
    void Cancel(InvokeHandle handle);
    void CancelAll(Component& owner);
    // False once it has run (unless repeating), was cancelled, or its owner is gone.
    [[nodiscard]] bool IsPending(InvokeHandle handle) const;
    [[nodiscard]] bool HasAny(const Component& owner) const;

    void Tick();

  private:
    struct Pending {
        ObjectId owner;
        std::function<void()> action;
        double due;
        double repeat;
        std::int64_t frame;
    };
    struct Entry {
        double due;
        std::uint64_t id;
        bool operator>(const Entry& other) const noexcept {
            return due != other.due ? due > other.due : id > other.id;
        }
    };

    // Erases one pending invocation and keeps its owner's count.
    void Forget(std::unordered_map<std::uint64_t, Pending>::iterator it);

    const Clock& clock_;
    std::unordered_map<std::uint64_t, Pending> pending_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
    std::uint64_t nextId_ = 1;
};

}  // namespace hexisle
