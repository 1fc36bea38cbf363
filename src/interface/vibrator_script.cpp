// VibratorScript: the stored switch, its picture and the pulse routine.
#include "interface/vibrator_script.hpp"

#include "platform/core/log.hpp"
#include "platform/routines/wait.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/image.hpp"

namespace hexisle {
namespace {

// Keeps the haptics switch in the settings store and plays single pulses that depend on it. Start
// and SwitchHaptics write the stored value, and Vibrate reads it afresh for each request.
// isVibrating links Vibrate to its routine: it is set for the length of a pulse and blocks
// another.
constexpr std::int32_t kOn = 1;
constexpr std::int32_t kOff = 0;

}  // namespace

void VibratorScript::Start() {
    SettingsStore& store = world().System<SettingsSystem>().store();
    if (!store.HasKey(Key)) {
        // The first run keeps the picture as the designer left it.
        store.SetInt(Key, kOn);
        return;
    }
    ShowSwitch(store.GetInt(Key) != kOff);
}

bool VibratorScript::_hapticsOn() const {
    return world().System<SettingsSystem>().store().GetInt(Key, kOff) == kOn;
}

void VibratorScript::SwitchHaptics() {
    SettingsStore& store = world().System<SettingsSystem>().store();
    // A missing value reads as off, so the first press stores 1; a stored 1 becomes 0.
    const std::int32_t now = store.GetInt(Key, kOff) == kOn ? kOff : kOn;
    store.SetInt(Key, now);
    ShowSwitch(now != kOff);
}

void VibratorScript::Vibrate(float during, HapticKind hapticType) {
    if (_hapticsOn() && !isVibrating)
        StartRoutine(Vibration(during, hapticType));
    if (isDebug)
        Log::Info(kVibrateLog, this);
}

Routine VibratorScript::Vibration(float during, HapticKind hapticType) {
    // Raised before the wait, so a Vibrate call made meanwhile fails its check.
    isVibrating = true;
    Haptics& haptics = world().System<Haptics>();
    haptics.Play(HapticPulse{.kind = hapticType,
                             .seconds = during,
                             .fallBackToVibration = false,
                             .gamepadRumble = false});
    co_await Wait::Seconds(during);
    world().System<Haptics>().StopAll();
    isVibrating = false;
}

void VibratorScript::ShowSwitch(bool on) const {
    Image* picture = ButtonHapImg.get();
    if (!picture)
        return;
    // Only alpha changes; the picture keeps its own red, green and blue.
    Color color = picture->color();
    color.w = on ? kOnAlpha : kOffAlpha;
    picture->SetColor(color);
}

}  // namespace hexisle
