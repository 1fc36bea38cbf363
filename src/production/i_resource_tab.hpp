// IResourceTab: what the owners of a resource count need of its tab on screen.
#pragma once

namespace hexisle {

class Text;

// The interface's resource tab implements it, so the counts need no knowledge of the interface.
class IResourceTab {
  public:
    virtual ~IResourceTab() = default;
    virtual void Active() = 0;
    virtual void Exit() = 0;
    virtual void ShowTab() = 0;
    // The count's label, written by the owners of the counts; none when the tab has none.
    [[nodiscard]] virtual Text* CountLabel() const = 0;
};

}  // namespace hexisle
