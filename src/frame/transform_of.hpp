// TransformOf: the transform behind a list item (a transform, component or scene object, by
// pointer or handle), or nullptr when the item is none or missing.
#pragma once

#include <concepts>
#include <type_traits>

#include "platform/scene/game_object.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/transform.hpp"

namespace hexisle {

template <class T>
[[nodiscard]] const Transform* TransformOf(const T* item) noexcept {
    if (!item)
        return nullptr;
    if constexpr (std::derived_from<T, Transform>) {
        return item;
    } else if constexpr (std::derived_from<T, Component> || std::same_as<T, GameObject>) {
        return &item->transform();
    } else {
        static_assert(std::derived_from<T, Component>,
                      "items must be transforms, components or "
                      "scene objects");
        return nullptr;
    }
}

template <class T>
[[nodiscard]] const Transform* TransformOf(T* item) noexcept {
    return TransformOf(static_cast<const T*>(item));
}

template <class T>
[[nodiscard]] const Transform* TransformOf(const Ref<T>& item) noexcept {
    return TransformOf(static_cast<const T*>(item.get()));
}

template <class Item>
concept HasTransform = requires(const Item& item) {
    { TransformOf(item) } -> std::same_as<const Transform*>;
};

}  // namespace hexisle
