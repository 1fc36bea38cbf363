// Headless runs: the frame loops of the bot and of the control protocol.
#include "app/headless_runs.hpp"

#include <chrono>
#include <istream>
#include <ostream>
#include <string>

#include "app/bot_player.hpp"
#include "app/consent_answer.hpp"
#include "app/control_session.hpp"
#include "app/progress_bar.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {
// Drives a world without a window, either by the bot or by requests. PlayBot loops over consent,
// bot, step and recorder until the game time is up, the world quits or the clock has stood still
// too long, then turns the recorder into a summary and samples. RunControl steps no frames itself:
// it passes each line to a ControlSession and writes back the answer.
constexpr int kStoppedClockFrames = 600;
constexpr std::string_view kClockStayedStopped =
    "PlayBot: the game clock stayed stopped for 600 frames; the run ends early";
}  // namespace

BotRun PlayBot(World& world, float cellSize, double minutes, ProgressBar* progress) {
    return PlayBot(world, cellSize, BotRunSettings{.minutes = minutes, .progress = progress});
}

BotRun PlayBot(World& world, float cellSize, const BotRunSettings& settings) {
    const double minutes = settings.minutes;
    ProgressBar* progress = settings.progress;
    BotPlayer bot(world, cellSize, BotPlayer::For(settings.profile, settings.seed));
    RunRecorder recorder(world);
    int minutesTold = 0;
    // The end is counted from the clock as it stands: a world already at 30 s and asked for 15
    // minutes plays until 930 s.
    const double endTime = world.clock().time() + minutes * 60.0;
    std::int64_t frames = 0;
    const auto began = std::chrono::steady_clock::now();
    int stoppedFrames = 0;
    while (world.clock().time() < endTime && !world.hasQuit()) {
        (void)AcceptConsentIfShown(world);
        // The bot acts before the step so that its input counts in this frame; the recorder looks
        // after the step, at the result.
        bot.Update();
        world.Step(kHeadlessFrameSeconds);
        // A clock nobody starts again would hold the run for ever.
        stoppedFrames = world.clock().deltaTime() > 0.f ? 0 : stoppedFrames + 1;
        // Only an unbroken row of still frames counts, as one moving frame resets it. 600 of them,
        // ten seconds at 60 a second, are let pass for windows that hold the clock; the next one
        // ends the run.
        if (stoppedFrames > kStoppedClockFrames) {
            Log::ProgramWarning(kClockStayedStopped);
            break;
        }
        recorder.Update();
        ++frames;
        // One call a frame is enough, since a frame is far shorter than a minute. The count goes
        // up first, so the first call passes 1.
        if (settings.onMinute && recorder.minutes() >= minutesTold + 1)
            settings.onMinute(++minutesTold);
        if (progress && progress->Due())
            progress->Draw({recorder.minutes(), minutes, recorder.BoughtHexes(),
                            recorder.hexCount(), recorder.coins()});
    }
    const double realSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Closed before the last draw and the summary, which both read it.
    recorder.Close();
    if (progress) {
        // Drawn without asking Due(), so the bar ends on the final figures.
        progress->Draw({recorder.minutes(), minutes, recorder.BoughtHexes(), recorder.hexCount(),
                        recorder.coins()});
        progress->Finish();
    }
    BotRun run;
    run.summary = RunSummary::Of(recorder, realSeconds, frames);
    run.samples = recorder.samples();
    return run;
}

int RunControl(World& world, float cellSize, std::istream& requests, std::ostream& answers) {
    ControlSession session(world, cellSize);
    int handled = 0;
    std::string line;
    // The quit checks come before the read, so after a quit no further line is waited for or taken
    // from the input.
    while (!session.quitRequested() && !world.hasQuit() && std::getline(requests, line)) {
        // Blank lines get no answer and are not counted.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        // Flushed each time, because the other side may wait for this answer before it sends its
        // next request.
        answers << session.Handle(line) << '\n' << std::flush;
        ++handled;
    }
    return handled;
}

}  // namespace hexisle
