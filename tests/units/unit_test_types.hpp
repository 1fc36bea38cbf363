// A test unit and abilities that write what happens to them into a shared journal.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/world.hpp"
#include "units/ability.hpp"
#include "units/ability_kinds.hpp"
#include "units/unit.hpp"

namespace hexisle::units_test {

using Journal = std::vector<std::string>;

// A scene unit and a set of abilities whose effects a test can read back. Recorder appends a line
// to a journal owned by the caller, both from its overridden steps and from handlers it registers
// at construction, so the order of lines is the order in which steps and events ran. The remaining
// abilities combine Ability<Crate> with a second interface.
class Crate : public Unit<Crate> {};

// Writes "<object>.<moment>" for its own steps and for the events it raises.
class Recorder : public Ability<Crate> {
  public:
    // The journal is kept by reference and must outlive the recorder. Several recorders can share
    // one, since each line begins with the object's name.
    explicit Recorder(Journal& journal) : journal_(journal) {
        AddActivatedHandler([this](IAbilityBase&) { Write("Activated"); });
        AddDeactivatedHandler([this](IAbilityBase&) { Write("Deactivated"); });
    }

  protected:
    void Construct() override { Write("Construct"); }
    void Initialize() override { Write("Initialize"); }
    void Dispose() override { Write("Dispose"); }
    void Destroy() override { Write("Destroy"); }
    void OnActivated() override { Write("OnActivated"); }
    void OnDeactivated() override { Write("OnDeactivated"); }

    void Write(const std::string& moment) { journal_.push_back(name() + "." + moment); }

  private:
    Journal& journal_;
};

class Sensor {
  public:
    virtual ~Sensor() = default;
    virtual void Sense() = 0;
};

class SensorRecorder : public Recorder, public Sensor {
  public:
    using Recorder::Recorder;
    void Sense() override {}
};

class Counter : public Ability<Crate>, public IPassiveAbility {
  public:
    int acts = 0;
    bool fail = false;
    void PassiveAct() override {
        // Counted before the throw, so a failing act still adds 1.
        ++acts;
        if (fail)
            throw std::runtime_error("counter jammed");
    }
};

class Lamp : public Ability<Crate>, public IActiveAbility {};

}  // namespace hexisle::units_test
