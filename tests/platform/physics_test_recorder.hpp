// Test helper for the physics tests: a behaviour that writes down the trigger reports it receives.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle::physics_test {

// Turns trigger reports into plain values, so that a test can compare a whole delivery, order
// included, with a list it writes out. The recorder builds its entries with the same Enter and
// Exit that tests use for the expected list. Entries own their names as strings and stay readable
// after the objects are gone.
struct TriggerEvent {
    bool enter = true;
    std::string receiver;
    std::string other;
    friend bool operator==(const TriggerEvent&, const TriggerEvent&) = default;
    // Makes a failed comparison print as "enter zone<-ball", receiver first.
    friend std::ostream& operator<<(std::ostream& out, const TriggerEvent& e) {
        return out << (e.enter ? "enter " : "exit ") << e.receiver << "<-" << e.other;
    }
};

inline TriggerEvent Enter(std::string receiver, std::string other) {
    return {true, std::move(receiver), std::move(other)};
}
inline TriggerEvent Exit(std::string receiver, std::string other) {
    return {false, std::move(receiver), std::move(other)};
}

class TriggerRecorder : public Behaviour {
  public:
    explicit TriggerRecorder(std::vector<TriggerEvent>& log) : log_(log) {}

    void OnTriggerEnter(Collider& other) override {
        // Written before the callback runs, so whatever the callback causes comes later in the
        // log.
        log_.push_back(Enter(name(), other.name()));
        if (onEnter)
            onEnter(other);
    }
    void OnTriggerExit(Collider& other) override {
        log_.push_back(Exit(name(), other.name()));
        if (onExit)
            onExit(other);
    }

    std::function<void(Collider&)> onEnter;
    std::function<void(Collider&)> onExit;

  private:
    // Shared by reference, so several recorders can show their common order; the vector must
    // outlive their use of it.
    std::vector<TriggerEvent>& log_;
};

}  // namespace hexisle::physics_test
