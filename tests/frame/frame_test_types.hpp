// Small managers and dependants shared by the frame tests: each records what happens to it.
#pragma once

#include <string>
#include <vector>

#include "frame/initializable_behaviour.hpp"
#include "frame/injections.hpp"
#include "frame/singleton.hpp"
#include "platform/scene/world.hpp"

namespace hexisle::frame_test {

using Journal = std::vector<std::string>;

// Writes each phase as "<object>.<phase>".
class Phases : public InitializableBehaviour {
  public:
    explicit Phases(Journal& journal) : journal_(journal) {}

  protected:
    void PreInitialize() override { journal_.push_back(name() + ".Pre"); }
    void Initialize() override { journal_.push_back(name() + ".Init"); }
    void PostInitialize() override { journal_.push_back(name() + ".Post"); }

  private:
    Journal& journal_;
};

// A manager whose Unbind is visible in the journal (when one is given).
template <class Self>
class RecordingManager : public Singleton<Self> {
  public:
    explicit RecordingManager(Journal* journal = nullptr) : journal_(journal) {}
    void Unbind(InitializableBehaviour& dependant) override {
        if (journal_)
            journal_->push_back("Unbind " + std::string(Self::kClassName));
        Singleton<Self>::Unbind(dependant);
    }

  private:
    Journal* journal_;
};

class ManagerA : public RecordingManager<ManagerA> {
  public:
    static constexpr std::string_view kClassName = "ManagerA";
    using RecordingManager::RecordingManager;
};
class ManagerB : public RecordingManager<ManagerB> {
  public:
    static constexpr std::string_view kClassName = "ManagerB";
    using RecordingManager::RecordingManager;
};
class ManagerC : public RecordingManager<ManagerC> {
  public:
    static constexpr std::string_view kClassName = "ManagerC";
    using RecordingManager::RecordingManager;
};

// Depends on A and B, declared in that order.
class UsesAB : public InitializableBehaviour {
  public:
    Ref<ManagerA> a;
    Ref<ManagerB> b;
    void DeclareInjections(Injections& in) override {
        in.InjectField(a);
        in.InjectField(b);
        InitializableBehaviour::DeclareInjections(in);
    }
};

// Its own field first, then the base class's.
class UsesCThenAB : public UsesAB {
  public:
    Ref<ManagerC> c;
    void DeclareInjections(Injections& in) override {
        in.InjectField(c);
        UsesAB::DeclareInjections(in);
    }
};

inline GameObject& NewObject(World& world, std::string name, Transform* parent = nullptr) {
    return world.CreateObject(std::move(name), parent);
}

}  // namespace hexisle::frame_test
