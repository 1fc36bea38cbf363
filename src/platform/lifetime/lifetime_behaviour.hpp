// LifetimeBehaviour: the lifetime base of units: constructed at creation, initialized before its
// first frame, disposed and destroyed at destruction, each moment announced to the registry.
#pragma once

#include "platform/scene/component.hpp"

namespace hexisle {

// Contract:
// - Awake constructs (once); Start picks (constructs if needed, then initializes once and
//   announces "initialized"); destruction releases (disposes and announces "disposed" when
//   initialized), then runs Destroy and announces "destroyed".
// - Pooled objects drive the same steps by hand: Pick when handed out, Release when taken back;
//   a released object can be picked again.
// - Subclasses override Construct, Initialize, Dispose and Destroy, never the scene moments.
class LifetimeBehaviour : public Behaviour {
  public:
    [[nodiscard]] bool IsConstructed() const noexcept { return isConstructed_; }
    [[nodiscard]] bool IsInitialized() const noexcept { return isInitialized_; }

    // Constructs unless that has happened.
    void EnsureConstructed();
    // Constructs if needed, then initializes unless initialized.
    void Pick();
    // Disposes when initialized; otherwise does nothing.
    void Release();

    // The steps themselves; the flags above are set by the operations that call them.
    virtual void Construct() {}
    virtual void Initialize() {}
    virtual void Dispose() {}

    void Awake() final;
    void Start() final;
    void OnDestroy() final;

  protected:
    // The last step, at destruction, after Dispose.
    virtual void Destroy() {}

  private:
    bool isConstructed_ = false;
    bool isInitialized_ = false;
};

}  // namespace hexisle
