// Graphic lookups of the canvas and rectangle they belong to.
#include "platform/ui/graphic.hpp"

#include "platform/scene/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

Canvas* Graphic::canvas() const {
    return Canvas::Of(gameObject());
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

}  // namespace hexisle
