// DeveloperReadouts: the frame counter, the resolution scale and the key hints, shown only in a
// run with cheats or after F3, which switches them on and off.
#pragma once

#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Text;

// Only the labels hide: the components that write them (the resolution's own steps included)
// keep running.
class DeveloperReadouts : public Behaviour {
  public:
    bool shown = false;            // set by the app: a run with cheats starts with them
    std::vector<Ref<Text>> texts;  // designer-set

    void Toggle();

    void Start() override;
    void Update() override;

  private:
    void Apply() const;
};

}  // namespace hexisle
