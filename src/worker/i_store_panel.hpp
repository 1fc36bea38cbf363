// IStorePanel: what the worker's store ability needs of the store's panel when it is made.
#pragma once

namespace hexisle {

// The interface's store panel implements it, so the worker needs no knowledge of the interface.
class IStorePanel {
  public:
    virtual ~IStorePanel() = default;
    // Prices the cells from the stored levels and hides the panel.
    virtual void Init() = 0;
};

}  // namespace hexisle
