// Ref<T>: a handle to a scene object or component that reads as none once its target is destroyed.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "platform/scene/object.hpp"

namespace hexisle {

// Thrown when a missing reference is dereferenced: a programming error of the frame.
class MissingReferenceError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a null pointer
    Ref(T* target) : ptr_(target), id_(IdOf(target)) {}  // NOLINT
    Ref(T& target) : Ref(&target) {}                     // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.Unchecked()), id_(other.id()) {}  // NOLINT

    // The target, or nullptr once it has been destroyed.
    [[nodiscard]] T* get() const noexcept { return ObjectRegistry::IsAlive(id_) ? ptr_ : nullptr; }
    [[nodiscard]] explicit operator bool() const noexcept { return get() != nullptr; }
    [[nodiscard]] bool IsMissing() const noexcept { return get() == nullptr; }

    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    [[nodiscard]] ObjectId id() const noexcept { return id_; }
    // The stored pointer without the liveness check; only for conversions between handles.
    [[nodiscard]] T* Unchecked() const noexcept { return ptr_; }

    // Identity, like comparing two engine object references.
    template <class U>
    bool operator==(const Ref<U>& other) const noexcept {
        return id_ == other.id();
    }
    bool operator==(std::nullptr_t) const noexcept { return get() == nullptr; }

  private:
    static ObjectId IdOf(const T* target) {
        if (!target)
            return {};
        if constexpr (std::is_base_of_v<Object, T>) {
            // Qualified: a game class may have a member of its own called id.
            return static_cast<const Object*>(target)->id();
        } else {
            const auto* object = dynamic_cast<const Object*>(target);
            return object ? object->id() : ObjectId{};
        }
    }
    T& Checked() const {
        T* target = get();
        if (!target)
            throw MissingReferenceError("The object of this reference has been destroyed");
        return *target;
    }

    T* ptr_ = nullptr;
    ObjectId id_{};
};

}  // namespace hexisle

// By identity, like operator==, so handles can key sets and maps.
template <class T>
struct std::hash<hexisle::Ref<T>> {
    std::size_t operator()(const hexisle::Ref<T>& ref) const noexcept {
        return std::hash<hexisle::ObjectId>{}(ref.id());
    }
};
