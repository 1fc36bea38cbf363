// TextResFx: the floating "+N" text template's parts.
#pragma once

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Image;
class Text;

class TextResFx : public Behaviour {
  public:
    // Designer-set.
    Ref<Image> Icon;
    Ref<hexisle::Text> Text;
};

}  // namespace hexisle
