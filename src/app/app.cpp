// The program's modes, each from an opened game session; the island is read first so a bad
// file stops the program before any scene is built.
#include "app/app.hpp"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/balance_run.hpp"
#include "app/bot_player.hpp"
#include "app/consent_answer.hpp"
#include "app/crash_report.hpp"
#include "app/edit_mode.hpp"
#include "app/game_session.hpp"
#include "app/headless_runs.hpp"
#include "app/log_file.hpp"
#include "app/progress_bar.hpp"
#include "app/progress_chart.hpp"
#include "app/run_summary.hpp"
#include "content/island_file_error.hpp"
#include "desktop/window_run.hpp"
#include "platform/core/log.hpp"
#include "platform/settings/settings_store_error.hpp"

namespace hexisle {
namespace {

// kNoWindow and kNoWindowThen wrap the reason between them, as in "no window (neither DISPLAY nor
// WAYLAND_DISPLAY is set); running the headless demo instead".
constexpr const char* kNoWindow = "no window (";
constexpr const char* kNoWindowThen = "); running the headless demo instead";
constexpr const char* kNoLogFile = "the log is not kept: ";
constexpr const char* kCrashed = "crashed: ";
constexpr int kFailed = 1;

// Without a display SDL falls back to an invisible driver and the window probe still says yes,
// so the display variables are asked first.
bool CanShowWindow(std::string* why) {
    // A set SDL_VIDEODRIVER counts as a chosen driver, so the probe below still runs without a
    // display.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
        !std::getenv("SDL_VIDEODRIVER")) {
        *why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    return CanOpenWindow(why);
}

// A file that cannot be opened reads as an empty string; no error is raised here.
std::string ReadTextFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// Returns the exit code along with logging, so a caller can return it at once or keep it and go
// on.
int Fail(const std::string& message) {
    Log::ProgramError(message);
    return kFailed;
}

// Without --verbose the terminal keeps to the program's own warnings and errors.
void ChooseTerminalLines(const RunOptions& options) {
    Log::SetTerminalLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
    Log::SetTerminalGameLines(options.verbose);
}

// What every mode shares: the options and where this run's log went.
struct AppRun {
    // Held by reference: the options must outlive this, as RunApp's parsed options do.
    const RunOptions& options;
    std::filesystem::path logPath;
};

// The table goes to stdout first, then the report and the chart are tried independently, so one
// failing does not stop the other. Either failure makes the exit code 1.
int WriteBotOutputs(const BotRun& run, const AppRun& app) {
    const RunOptions& options = app.options;
    std::string summary = SummaryTable(run.summary);
    if (!app.logPath.empty())
        summary += "log                    " + app.logPath.string() + "\n";
    std::fputs(summary.c_str(), stdout);
    int code = 0;
    if (!options.report.empty()) {
        std::ofstream file(options.report);
        file << WriteIndented(ReportJson(run.summary, run.samples)) << '\n';
        // A failed open also leaves the stream false, so this one test after the write covers it
        // too.
        if (!file)
            code = Fail("could not write the report " + options.report.string());
    }
    // An empty plot path ends the test before anything is drawn, and a chart that succeeds leaves
    // an earlier report failure in place.
    if (!options.plot.empty() && !DrawProgressChart(run.samples).WritePng(options.plot))
        code = Fail("could not write the chart " + options.plot.string());
    return code;
}

int RunBot(GameSession& session, const AppRun& app, double minutes) {
    ProgressBar progress(stderr);
    // The run comes back as a value, so the world can quit before its results are written out.
    const BotRun run = PlayBot(session.world(), session.cellSize(),
                               BotRunSettings{.minutes = minutes,
                                              .profile = app.options.profile,
                                              .seed = app.options.seed.value_or(0),
                                              .progress = &progress});
    session.world().Quit();
    return WriteBotOutputs(run, app);
}

int RunWindowed(GameSession& session, const RunOptions& options) {
    WindowOptions window;
    if (options.window) {
        window.width = options.window->width;
        window.height = options.window->height;
        window.sizeAsked = true;
    }
    // Declared at function level because beforeFrame captures it by reference: the bot must live
    // until RunWindow returns.
    std::unique_ptr<BotPlayer> bot;
    if (options.mode == RunMode::Screenshot) {
        window.offscreen = true;
        window.screenshot = options.screenshot;
        window.seconds = options.screenshotSeconds;
        if (options.screenshotBot) {
            bot = std::make_unique<BotPlayer>(
                session.world(), session.cellSize(),
                BotPlayer::For(options.profile, options.seed.value_or(0)));
            // Consent is answered ahead of the bot's move in each frame.
            window.beforeFrame = [&bot](World& world) {
                (void)AcceptConsentIfShown(world);
                bot->Update();
            };
        }
    }
    return RunWindow(session.world(), window);
}

int RunSelectedMode(GameSession& session, const AppRun& app) {
    const RunOptions& options = app.options;
    switch (options.mode) {
        case RunMode::Game: {
            std::string why;
            // The only mode that asks first: without a window it plays the bot for kDemoMinutes,
            // not for options.minutes.
            if (CanShowWindow(&why))
                return RunWindowed(session, options);
            Log::ProgramWarning(kNoWindow + why + kNoWindowThen);
            return RunBot(session, app, RunOptions::kDemoMinutes);
        }
        case RunMode::Screenshot:
            return RunWindowed(session, options);
        case RunMode::Demo:
        case RunMode::Bot:
            return RunBot(session, app, options.minutes);
        // RunApp handles these three before a session exists; they are listed to keep the switch
        // complete and would just return 0.
        case RunMode::Balance:
        case RunMode::Edit:
        case RunMode::EditControl:
            break;
        case RunMode::Control: {
            (void)RunControl(session.world(), session.cellSize(), std::cin, std::cout);
            // Reached once the control loop returns; the exit code is 0 whatever RunControl gave
            // back.
            session.world().Quit();
            return 0;
        }
    }
    return 0;
}

// Before any game session: the runs are played in child processes, each with its own world.
int RunBalanceMode(const RunOptions& options, const std::shared_ptr<const IslandData>& island) {
    ProgressBar progress(stderr);
    const BalanceOutputs outputs = RunBalance(options, island, &progress);
    // The table is read back from the file named in the outputs, so stdout shows what that file
    // holds.
    std::fputs(ReadTextFile(outputs.table).c_str(), stdout);
    std::printf("\ntable %s\nchart %s\njson  %s\n", outputs.table.c_str(), outputs.chart.c_str(),
                outputs.json.c_str());
    // Failures are logged after the paths, one by one, and a single one is enough for exit code 1.
    for (const std::string& failure : outputs.failures)
        (void)Fail(failure);
    return outputs.failures.empty() ? 0 : kFailed;
}

}  // namespace

// Each step can end the run before the next one costs anything: command line, edit modes, island,
// balance runs, then log, crash report and session. Only the last group touches the store's folder
// here.
int RunApp(const std::vector<std::string>& arguments) {
    const ParsedRunOptions parsed = ParseRunOptions(arguments);
    // A set exit code means parsing already decided the outcome: text for code 0 goes to stdout,
    // for the rest to stderr.
    if (parsed.exitCode) {
        std::fputs(parsed.output.c_str(), *parsed.exitCode == 0 ? stdout : stderr);
        return *parsed.exitCode;
    }
    const RunOptions& options = parsed.options;
    ChooseTerminalLines(options);
    if (options.mode == RunMode::Edit || options.mode == RunMode::EditControl)
        return RunEditMode(options);
    // Declared outside the try block so it outlives the session, and the descriptor given to the
    // crash report stays valid while the session is torn down.
    LogFile logFile;
    std::shared_ptr<const IslandData> island;
    try {
        island = GameSession::LoadIsland(options);
    } catch (const IslandFileError& error) {
        // Refused before anything is made, the data folder included.
        return Fail(error.what());
    }
    if (options.mode == RunMode::Balance)
        return RunBalanceMode(options, island);
    try {
        std::string why;
        // A log that cannot be opened costs a warning, not the run.
        if (!logFile.Open(GameSession::StorePath(options).parent_path(), &why))
            Log::ProgramWarning(kNoLogFile + why);
        // After the open, which supplies the descriptor and path, and before the session, so
        // building the session is covered as well.
        InstallCrashReport(logFile.descriptor(), logFile.path());
        // The island can be moved from because balance mode, its other user, has already returned.
        GameSession session(options, std::move(island));
        return RunSelectedMode(session, AppRun{options, logFile.path()});
    } catch (const SettingsStoreError& error) {
        // Handlers are tried in order: store errors keep their plain message, and other standard
        // exceptions get the "crashed: " prefix below.
        return Fail(error.what());
    } catch (const std::exception& error) {
        return Fail(kCrashed + std::string(error.what()));
    }
}

}  // namespace hexisle
