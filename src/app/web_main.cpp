// Entry point of the page: the shipped island on the browser's settings store, stepped and drawn
// at the browser's frame rate, and the control protocol as the page's one function.
#include <chrono>
#include <memory>
#include <string>

#include <emscripten.h>

#include "app/control_session.hpp"
#include "app/game_session.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "web/web_page.hpp"
#include "web/web_session.hpp"
#include "web/web_settings_backend.hpp"

// Marks the navigation timeline, for the page's load figures.
// clang-format off
EM_JS(void, hexisle_mark, (const char* name), { performance.mark(UTF8ToString(name)); });

EM_JS(void, hexisle_started, (), {
    if (Module.hexisleStarted)
        Module.hexisleStarted();
});
// clang-format on

namespace hexisle {
namespace {

constexpr const char* kFirstIslandFrame = "hexisle-first-island-frame";

// Everything the page keeps between the browser's callbacks.
class WebGame {
  public:
    explicit WebGame(std::unique_ptr<GameSession> session)
        : session_(std::move(session)),
          page_(session_->world()),
          control_(session_->world(), session_->cellSize()) {
        ListenToPage(page_);
    }

    void Frame() {
        World& world = session_->world();
        const double now = emscripten_get_now();
        // The hidden time is not played: the first frame back takes up from here.
        if (page_.TakeShownAgain())
            last_ = now;
        if (page_.hidden() || world.hasQuit()) {
            last_ = now;
            return;
        }
        const float seconds = last_ > 0.0 ? static_cast<float>((now - last_) / 1000.0) : 0.f;
        last_ = now;
        page_.SyncSize();
        world.Step(seconds);
        page_.Draw(seconds, frameMilliseconds_);
        frameMilliseconds_ = static_cast<float>(emscripten_get_now() - now);
        if (!islandShown_ && page_.sceneRenderer().lastDrawCalls() > 0) {
            islandShown_ = true;
            hexisle_mark(kFirstIslandFrame);
        }
    }

    const char* Control(const char* request) {
        answer_ = control_.Handle(request);
        return answer_.c_str();
    }

  private:
    std::unique_ptr<GameSession> session_;
    WebSession page_;
    ControlSession control_;
    std::string answer_;
    double last_ = 0.0;
    float frameMilliseconds_ = 0.f;
    bool islandShown_ = false;
};

// The page's one game, reached from the browser's callbacks.
std::unique_ptr<WebGame>& Game() {
    static std::unique_ptr<WebGame> game;
    return game;
}

void StepGame(void* game) {
    static_cast<WebGame*>(game)->Frame();
}

}  // namespace
}  // namespace hexisle

extern "C" EMSCRIPTEN_KEEPALIVE const char* hexisle_control(const char* request) {
    auto& game = hexisle::Game();
    return game ? game->Control(request) : R"({"ok":false,"error":"the game has not started"})";
}

int main() {
    using namespace hexisle;
    try {
        const RunOptions options;
        auto store = std::make_unique<SettingsStore>(std::make_unique<WebSettingsBackend>());
        auto session = std::make_unique<GameSession>(options, GameSession::LoadIsland(options),
                                                     std::move(store));
        Game() = std::make_unique<WebGame>(std::move(session));
    } catch (const std::exception& error) {
        Log::ProgramError(std::string("the game cannot start: ") + error.what());
        return 1;
    }
    hexisle_started();
    emscripten_set_main_loop_arg(StepGame, Game().get(), 0, false);
    return 0;
}
