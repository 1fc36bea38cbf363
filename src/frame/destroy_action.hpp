// DestroyAction: an action run when a behaviour is destroyed; copies share one identity, so the
// same action can be registered, found and withdrawn again.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace hexisle {

class DestroyAction {
  public:
    DestroyAction() = default;
    explicit DestroyAction(std::function<void()> run)
        : run_(std::make_shared<const std::function<void()>>(std::move(run))) {}

    [[nodiscard]] bool IsNone() const noexcept { return !run_ || !*run_; }
    void operator()() const {
        if (!IsNone())
            (*run_)();
    }

    friend bool operator==(const DestroyAction& a, const DestroyAction& b) noexcept {
        return a.run_ == b.run_;
    }

  private:
    std::shared_ptr<const std::function<void()>> run_;
};

}  // namespace hexisle
