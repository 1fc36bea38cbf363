// Classifies a component's class by the interfaces routing cares about, once per class.
#include "platform/ui/component_kinds.hpp"

#include "platform/scene/component.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/pointer_event.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {

// Sorts components by the interfaces they implement and remembers the answer per exact class, so
// the casts run only the first time a class is seen.
const ComponentKind& ComponentKinds::Of(const Component& component) {
    const std::type_info* type = &typeid(component);
    if (auto it = kinds_.find(type); it != kinds_.end())
        return it->second;
    const Component* c = &component;
    // Filled by position: the casts must stay in the order of ComponentKind's fields.
    const ComponentKind kind{
        dynamic_cast<const RectTransform*>(c) != nullptr,
        dynamic_cast<const Graphic*>(c) != nullptr,
        dynamic_cast<const CanvasGroup*>(c) != nullptr,
        dynamic_cast<const PointerDownHandler*>(c) != nullptr,
        dynamic_cast<const DragHandler*>(c) != nullptr,
        dynamic_cast<const PointerUpHandler*>(c) != nullptr,
        dynamic_cast<const PointerClickHandler*>(c) != nullptr,
    };
    // References into an unordered_map survive rehashing, so callers may keep one across later
    // lookups.
    return kinds_.emplace(type, kind).first->second;
}

}  // namespace hexisle
