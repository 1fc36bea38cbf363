// UIAddResource: the "+N" notice template's parts, a resource icon and a count.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Image;
class Text;

class UIAddResource : public Behaviour {
  public:
    // Designer-set.
    Ref<Image> IconImg;
    Ref<Text> TextCount;
};

}  // namespace hexisle
