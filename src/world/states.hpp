// States: a region of the island, whose direct children are its hexes; once all of them are
// bought it opens its successor regions, each with a camera flight.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Text;
class Transform;

// Contract:
// - At creation it hides its label if already open, writes itself into its hexes, names its
//   label and loads its stored key; a region never closes again.
// - The stored key is stateName + "_Opened"; only its presence counts. Two regions of the same
//   name share it.
// - OpenProcess skips successors already open; one that is still closed gets a flight for
//   every call, so a second check during a flight opens it twice.
class States : public Behaviour {
  public:
    static constexpr std::string_view kOpenedSuffix = "_Opened";
    static constexpr std::string_view kRateUsRegion = "MEN";
    static constexpr float kHopHeight = 1.5f;
    static constexpr float kHopSeconds = 0.2f;
    static constexpr float kHopMaxDelay = 0.5f;
    static constexpr std::string_view kNoCameraManager =
        "States: no CameraManager, region opened without its flight: ";

    // Designer-set.
    bool opened = false;
    std::string stateName;   // the key of the stored opening; "MEN" also shows the rating prompt
    std::string stateTitle;  // what the label shows; empty: stateName
    std::vector<Ref<States>> statesToOpen;
    Ref<Text> _text_nameState;           // shown while the region is closed
    Ref<Transform> _hexTransformCamera;  // what the camera shows while the region opens

    [[nodiscard]] std::string OpenedKey() const;
    void Save() const;
    void Load();
    // Opens the successors once every hex is Open or Construct.
    void CheckComplete();
    void OpenProcess();
    // Hops every hex in and asks it for Close; the region named "MEN" also shows the rating
    // prompt.
    void OpenMe();

    void Awake() override;

  private:
    void HideLabel() const;
};

}  // namespace hexisle
