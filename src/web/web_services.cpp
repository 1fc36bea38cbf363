// The page's launcher and haptics.
#include "web/web_services.hpp"

#include <memory>
#include <span>
#include <string>

#include <emscripten.h>

#include "platform/scene/world.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/process_launcher.hpp"
#include "platform/services/url_opener.hpp"

// A new tab that cannot reach back into the game's page.
// clang-format off
EM_JS(int, hexisle_open_tab, (const char* url), {
    const tab = window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
    return tab ? 1 : 0;
});
// clang-format on

// clang-format off
EM_JS(void, hexisle_vibrate, (int milliseconds), {
    if (navigator.vibrate)
        navigator.vibrate(milliseconds);
});
// clang-format on

namespace hexisle {
namespace {

// The browser is the program: the address is the last argument.
class NewTabLauncher final : public ProcessLauncher {
  public:
    [[nodiscard]] bool Launch(std::span<const std::string> arguments) override {
        return !arguments.empty() && hexisle_open_tab(arguments.back().c_str()) != 0;
    }
};

class VibrationHaptics final : public HapticsBackend {
  public:
    void Play(const HapticPulse& pulse) override {
        hexisle_vibrate(static_cast<int>(pulse.seconds * 1000.f));
    }
    void StopAll() override { hexisle_vibrate(0); }
};

}  // namespace

void InstallWebServices(World& world) {
    UrlOpener& opener = world.System<UrlOpener>();
    opener.SetCommand({"window.open"});
    opener.SetLauncher(std::make_unique<NewTabLauncher>());
    world.System<Haptics>().SetBackend(std::make_unique<VibrationHaptics>());
}

}  // namespace hexisle
