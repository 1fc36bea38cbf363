// ISingleton: what every manager offers the dependency container and its dependants.
#pragma once

namespace hexisle {

class InitializableBehaviour;

class ISingleton {
  public:
    virtual ~ISingleton() = default;

    // The manager's own component.
    [[nodiscard]] virtual InitializableBehaviour& Self() noexcept = 0;
    // Survives scene loads; the first instance wins.
    [[nodiscard]] virtual bool IsPermanent() const noexcept = 0;
    // Not a permanent duplicate: a non-permanent manager, or the permanent shared instance.
    [[nodiscard]] virtual bool IsCurrent() const noexcept = 0;
    // Destroys every dependant's scene object (the container's tear-down).
    virtual void DoDestroy() = 0;
    // Throws "Already bind: " / "Not bind: " with both scene paths.
    virtual void Bind(InitializableBehaviour& dependant) = 0;
    virtual void Unbind(InitializableBehaviour& dependant) = 0;

  protected:
    ISingleton() = default;
    ISingleton(const ISingleton&) = default;
    ISingleton& operator=(const ISingleton&) = default;
};

}  // namespace hexisle
