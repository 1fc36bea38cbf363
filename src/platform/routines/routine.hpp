// Routine: a resumable C++20 coroutine that the world's scheduler resumes when its wait is over.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace hexisle {

class RoutineScheduler;

// Names one started routine; a stale handle (ended or stopped routine) is harmless.
struct RoutineHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] constexpr bool IsNone() const noexcept { return generation == 0; }
    friend constexpr bool operator==(RoutineHandle, RoutineHandle) noexcept = default;
};

// Names one delayed invocation.
struct InvokeHandle {
    std::uint64_t id = 0;
    [[nodiscard]] constexpr bool IsNone() const noexcept { return id == 0; }
    friend constexpr bool operator==(InvokeHandle, InvokeHandle) noexcept = default;
};

class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineScheduler* scheduler = nullptr;
        std::uint32_t slot = 0;                // the top-level routine's slot
        std::coroutine_handle<> continuation;  // the routine awaiting this one, if nested
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Awaiting a routine runs it as a nested step: the awaiting routine goes on when it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    NestedAwaiter operator co_await() && noexcept { return NestedAwaiter{handle_}; }

    [[nodiscard]] bool IsEmpty() const noexcept { return !handle_; }
    // Hands the coroutine frame over to the scheduler.
    [[nodiscard]] Handle Release() noexcept { return std::exchange(handle_, {}); }

  private:
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    void Reset() noexcept {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

}  // namespace hexisle
