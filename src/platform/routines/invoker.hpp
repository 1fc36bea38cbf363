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

class Invoker {
  public:
    explicit Invoker(const Clock& clock) : clock_(clock) {}

    InvokeHandle Schedule(const Component& owner, std::function<void()> action, double seconds,
                          double repeatSeconds = 0.0);
    void Cancel(InvokeHandle handle) { pending_.erase(handle.id); }
    void CancelAll(const Component& owner);
    [[nodiscard]] bool IsPending(InvokeHandle handle) const { return pending_.contains(handle.id); }
    [[nodiscard]] bool HasAny(const Component& owner) const;

    // Runs what is due; never while the time scale is 0.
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

    const Clock& clock_;
    std::unordered_map<std::uint64_t, Pending> pending_;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue_;
    std::uint64_t nextId_ = 1;
};

}  // namespace hexisle
