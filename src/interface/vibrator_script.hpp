// VibratorScript: the haptics switch, kept under "VIBRO", and the one-at-a-time haptic pulse.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/singleton.hpp"
#include "platform/routines/routine.hpp"
#include "platform/scene/ref.hpp"
#include "platform/services/haptics.hpp"
#include "production/i_haptic_pulse.hpp"

namespace hexisle {

class Image;

// Contract:
// - A fresh install stores "VIBRO" 1 before the first frame: haptics start on. Only 1 means on.
// - Vibrate plays a pulse only while haptics are on and no pulse runs; a request during a pulse
//   is dropped. The pulse ends after `during` seconds of game time with a stop of all haptics.
// - A pulse cut short by deactivation leaves isVibrating set, so haptics stay silent until the
//   manager is made again.
class VibratorScript : public Singleton<VibratorScript>, public IHapticPulse {
  public:
    static constexpr std::string_view kClassName = "VibratorScript";
    static constexpr std::string_view Key = "VIBRO";
    static constexpr std::string_view kVibrateLog = "Vibrate";
    static constexpr float kOnAlpha = 1.f;
    static constexpr float kOffAlpha = 0.f;

    // Designer-set.
    std::string scriptDesc;
    bool isDebug = false;     // log every request
    Ref<Image> ButtonHapImg;  // opaque while haptics are on, transparent while off
    bool isVibrating = false;

    void Vibrate(float during, HapticKind hapticType) override;
    [[nodiscard]] bool _hapticsOn() const;
    // The switch button's action.
    void SwitchHaptics();

    void Start() override;

  private:
    Routine Vibration(float during, HapticKind hapticType);
    void ShowSwitch(bool on) const;
};

}  // namespace hexisle
