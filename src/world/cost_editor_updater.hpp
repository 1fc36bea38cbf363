// CostEditorUpdater: the two world labels a hex fills while the island is being edited.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Text;

class CostEditorUpdater : public Component {
  public:
    Ref<Text> costVisual;
    Ref<Text> buildType;
};

}  // namespace hexisle
