// IdentityOf: the identity of a scene object or component given by pointer, reference or handle;
// none for a null pointer or an object that is not a scene object.
#pragma once

#include <type_traits>

#include "platform/scene/object.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

[[nodiscard]] inline ObjectId IdentityOf(const Object& object) noexcept {
    return object.id();
}

template <class T>
[[nodiscard]] ObjectId IdentityOf(const T* item) noexcept {
    if (!item)
        return {};
    if constexpr (std::is_base_of_v<Object, T>) {
        return item->id();
    } else {
        // Interfaces of components reach their object by a cross cast.
        const auto* object = dynamic_cast<const Object*>(item);
        return object ? object->id() : ObjectId{};
    }
}

template <class T>
[[nodiscard]] ObjectId IdentityOf(T* item) noexcept {
    return IdentityOf(static_cast<const T*>(item));
}

template <class T>
[[nodiscard]] ObjectId IdentityOf(const Ref<T>& item) noexcept {
    return item.id();
}

template <class Item>
concept Identifiable = requires(const Item& item) {
    { IdentityOf(item) } -> std::same_as<ObjectId>;
};

}  // namespace hexisle
