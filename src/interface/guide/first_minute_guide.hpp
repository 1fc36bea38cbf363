// FirstMinuteGuide: on a fresh store, a bouncing marker with a short line over the first hex to
// buy, then over a producing building until the first collection; its step is stored, so a
// finished guide never shows again.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/ref.hpp"
#include "world/hex_types.hpp"

namespace hexisle {

class GameObject;
class Hex;
class Text;
class Transform;

enum class GuideStep : std::int32_t { Buy = 0, Collect = 1, Done = 2 };

[[nodiscard]] std::string_view NameOf(GuideStep step) noexcept;

// Contract:
// - A store without the step key starts the guide only while no hex was ever bought; any other
//   store without it is a player from before the guide, who is done.
// - Buy points at the nearest hex for sale, those the balance pays first, then those with a
//   building; it ends with the first bought hex.
// - Collect points at the nearest producing building and ends when a stock it points at falls.
// - A target is looked for again when it goes, at most every kRescanSeconds while there is
//   none; the marker hides while there is none.
class FirstMinuteGuide : public Behaviour {
  public:
    static constexpr std::string_view kStepKey = "hexisle_guide_step";
    static constexpr std::string_view kBuyHexLine = "Stand here to buy";
    static constexpr std::string_view kCollectLine = "Walk here to collect";
    static constexpr float kRescanSeconds = 0.5f;
    static constexpr float kBounceHeight = 0.35f;
    static constexpr float kBounceSeconds = 0.45f;

    // Designer-set.
    Ref<GameObject> marker;  // placed over the target
    Ref<Transform> pointer;  // bounces inside the marker
    Ref<Text> line;
    Ref<Transform> worker;  // the nearest target is nearest to it
    glm::vec3 markerOffset{0.f, 1.5f, 0.f};

    [[nodiscard]] GuideStep step() const noexcept { return _step; }
    [[nodiscard]] Hex* target() const { return _target.get(); }
    // Empty while nothing is pointed at.
    [[nodiscard]] std::string_view shownLine() const;

    void Start() override;
    void Update() override;

  private:
    void EnterStep(GuideStep step);
    [[nodiscard]] bool StepDone();
    [[nodiscard]] bool TargetHolds() const;
    void Retarget();
    // The hex of the lowest rank, the nearest of them to the worker; none ranks no hex.
    template <class Rank>
    [[nodiscard]] Hex* Nearest(Rank rank) const;
    [[nodiscard]] Hex* NearestForSale() const;
    [[nodiscard]] Hex* NearestProducing() const;
    [[nodiscard]] static int StockOf(const Hex& hex);
    [[nodiscard]] static int BoughtHexes();
    [[nodiscard]] static std::int32_t Coins();
    void Show() const;

    GuideStep _step = GuideStep::Done;
    Ref<Hex> _target;
    HexState _targetState = HexState::Hided;  // the target's state when it was chosen
    std::int32_t _boughtAtStep = 0;
    int _stockSeen = 0;
    float _rescanAt = 0.f;
};

}  // namespace hexisle
