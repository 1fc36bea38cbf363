// LifetimeRegistry: passes initialized, disposed and destroyed announcements of objects to the
// perceivers registered for one of the object's classes or interfaces.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/scene/object.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

enum class LifetimeMoment { Initialized, Disposed, Destroyed };

// Registered for T, a perceiver hears about every announced object that is a T (its class, a
// base class or an interface of it).
template <class T>
class LifetimePerceiver {
  public:
    virtual ~LifetimePerceiver() = default;
    virtual void OnInitialized(T& /*object*/) {}
    virtual void OnDisposed(T& /*object*/) {}
    virtual void OnDestroyed(T& /*object*/) {}
};

// `object` as a T, or nullptr. A complete object of one class has each base at a fixed place, so
// the first dynamic_cast of a class is kept as an offset and announcements skip RTTI after it.
template <class T>
class CastMemo {
  public:
    [[nodiscard]] T* operator()(Object& object) {
        const std::type_info* type = &typeid(object);
        char* base = reinterpret_cast<char*>(&object);
        for (const Known& known : known_)
            if (known.type == type)
                return known.matches ? reinterpret_cast<T*>(base + known.offset) : nullptr;
        T* match = dynamic_cast<T*>(&object);
        known_.push_back(
            {type, match ? reinterpret_cast<char*>(match) - base : 0, match != nullptr});
        return match;
    }

  private:
    struct Known {
        const std::type_info* type;
        std::ptrdiff_t offset;
        bool matches;
    };
    std::vector<Known> known_;  // a few dozen classes at most
};

// Keeps a registration alive; it ends when this is destroyed or reset, and outliving the
// registry is harmless.
class PerceiverRegistration {
  public:
    PerceiverRegistration() = default;
    ~PerceiverRegistration() { Reset(); }
    PerceiverRegistration(PerceiverRegistration&& other) noexcept;
    PerceiverRegistration& operator=(PerceiverRegistration&& other) noexcept;
    PerceiverRegistration(const PerceiverRegistration&) = delete;
    PerceiverRegistration& operator=(const PerceiverRegistration&) = delete;

    void Reset() noexcept;
    [[nodiscard]] bool IsActive() const noexcept;

  private:
    friend class LifetimeRegistry;
    struct Entries;
    PerceiverRegistration(std::weak_ptr<Entries> entries, std::uint64_t id)
        : entries_(std::move(entries)), id_(id) {}

    std::weak_ptr<Entries> entries_;
    std::uint64_t id_ = 0;
};

// One per world (world.System<LifetimeRegistry>()). Announcements stop once the world has quit,
// so the tear-down of every scene does not reach perceivers that are going too.
class LifetimeRegistry : public WorldSystem {
  public:
    explicit LifetimeRegistry(World& world);
    ~LifetimeRegistry() override;

    // The perceiver must outlive the returned registration (keep it as the perceiver's member).
    template <class T>
    [[nodiscard]] PerceiverRegistration Register(LifetimePerceiver<T>& perceiver) {
        return Add(
            [&perceiver, cast = CastMemo<T>()](Object& object, LifetimeMoment moment) mutable {
                T* match = cast(object);
                if (!match)
                    return;
                switch (moment) {
                    case LifetimeMoment::Initialized:
                        perceiver.OnInitialized(*match);
                        break;
                    case LifetimeMoment::Disposed:
                        perceiver.OnDisposed(*match);
                        break;
                    case LifetimeMoment::Destroyed:
                        perceiver.OnDestroyed(*match);
                        break;
                }
            });
    }

    // Perceivers registered during an announcement hear from the next one on; one removed
    // during it hears nothing more. A perceiver's exception is logged and the others still hear.
    void Announce(Object& object, LifetimeMoment moment);
    // Through the world's registry if it has one: without a registry nobody is listening.
    static void Announce(World& world, Object& object, LifetimeMoment moment);

    [[nodiscard]] bool isRunning() const noexcept;
    [[nodiscard]] std::size_t perceiverCount() const noexcept;

  private:
    using Deliver = std::function<void(Object&, LifetimeMoment)>;
    PerceiverRegistration Add(Deliver deliver);

    std::shared_ptr<PerceiverRegistration::Entries> entries_;
};

}  // namespace hexisle
