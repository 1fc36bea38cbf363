// CollisionAbility: the worker's collision relay: raises an event when a solid contact of its
// scene object starts and when it ends.
#pragma once

#include "platform/physics/character_controller.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/signal.hpp"

namespace hexisle {

class CollisionAbility final : public Component {
  public:
    Signal<const Collision&> CollisionEnter;
    Signal<const Collision&> CollisionExit;

    // Never set by the game: the worker moves through its character controller.
    Ref<Rigidbody> rb;
    // Of its own scene object, taken at creation.
    Ref<CharacterController> characterController;

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

}  // namespace hexisle
