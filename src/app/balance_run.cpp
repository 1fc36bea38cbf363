// Balancing run: fork per run, a pipe per child that carries one byte per game minute played.
#include "app/balance_run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <thread>

#include "app/balance_chart.hpp"
#include "app/game_session.hpp"
#include "app/headless_runs.hpp"
#include "app/progress_bar.hpp"
#include "app/run_summary.hpp"

namespace hexisle {
namespace {

// Plays every profile on each seed in a forked process of its own, then condenses the reports into
// a JSON file, a table and a chart. RunBalance queues the jobs, keeps a limited number of children
// going and polls their pipes; PlayInChild plays one game, sends a byte per minute and leaves its
// result on disk. A closed pipe tells the parent to reap the child and free its slot. Reports are
// read only after the last child has ended, in queue order, so the order of finishing does not
// affect the order of runs.
constexpr int kChildFailed = 3;
constexpr int kBarWidth = 30;

// The name is the stem of the job's report, log and store paths, so it must be unique within a
// balancing run; profile plus seed makes it so.
struct Job {
    BotProfile profile = BotProfile::Eager;
    std::uint32_t seed = 0;
    std::string name;  // "casual-3"
};

// The parent's view of a live child. minutesPipe is the read end, which the parent must close when
// it drops the entry.
struct Running {
    Job job;
    pid_t pid = -1;
    int minutesPipe = -1;
    int minutesDone = 0;
};

std::filesystem::path ReportOf(const std::filesystem::path& runs, const Job& job) {
    return runs / (job.name + ".json");
}

// In the child: one game, its report, and nothing of the parent's state written back.
[[noreturn]] void PlayInChild(const RunOptions& options, std::shared_ptr<const IslandData> island,
                              const std::filesystem::path& runs, const Job& job, int minutesFd) {
    // The game logs freely; the run's log file keeps it off the terminal's progress line.
    const std::string log = (runs / (job.name + ".log")).string();
    // If the log cannot be opened the game still plays, with its output going where the parent's
    // goes. After the two dup2 calls the extra descriptor is no longer needed.
    if (const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644); logFd >= 0) {
        dup2(logFd, STDOUT_FILENO);
        dup2(logFd, STDERR_FILENO);
        close(logFd);
    }
    int code = 0;
    try {
        RunOptions own = options;
        // Each job gets its own store directory, so children playing side by side do not write
        // into each other's saves.
        own.dataDir = runs / (job.name + "-store");
        own.fresh = true;
        own.seed = job.seed;
        std::filesystem::create_directories(own.dataDir);
        GameSession session(own, std::move(island));
        BotRunSettings settings{
            .minutes = options.minutes, .profile = job.profile, .seed = job.seed};
        // A failed write is ignored because ticks only feed the progress line; the parent fills in
        // missing minutes when the child ends.
        settings.onMinute = [minutesFd](int) {
            const char tick = 1;
            (void)!write(minutesFd, &tick, 1);
        };
        const BotRun run = PlayBot(session.world(), session.cellSize(), settings);
        session.world().Quit();
        std::ofstream file(ReportOf(runs, job));
        file << WriteIndented(ReportJson(run.summary, run.samples)) << '\n';
        code = file ? 0 : kChildFailed;
        // The error_code form does not throw for a file system error, so leftovers of the store
        // cannot turn a finished run into a failed one. A run that threw earlier skips this step
        // and keeps its store.
        std::error_code ignored;
        std::filesystem::remove_all(own.dataDir, ignored);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "balance run %s: %s\n", job.name.c_str(), error.what());
        code = kChildFailed;
    }
    // _exit skips the exit handlers and static destructors inherited from the parent, and the
    // stdio flush with them, so buffered log text has to be flushed first.
    std::fflush(nullptr);
    _exit(code);
}

std::string ProgressText(int runsDone, int runsTotal, int minutesDone, int minutesTotal,
                         int running) {
    const double fraction =
        minutesTotal > 0 ? static_cast<double>(minutesDone) / minutesTotal : 0.0;
    // The clamp keeps both append counts from going negative, which the cast would turn into huge
    // sizes. At 45 of 120 minutes, 0.375 * 30 is cut to 11 filled cells and 19 dots.
    const int filled = std::clamp(static_cast<int>(fraction * kBarWidth), 0, kBarWidth);
    std::string text = "[";
    text.append(static_cast<std::size_t>(filled), '#');
    text.append(static_cast<std::size_t>(kBarWidth - filled), '.');
    char numbers[128];
    std::snprintf(numbers, sizeof numbers, "] runs %d/%d (%d running)  game minutes %d/%d",
                  runsDone, runsTotal, running, minutesDone, minutesTotal);
    return text + numbers;
}

// Regions open from the start have no opening to time, so they get no row or chart mark.
std::vector<std::string> RegionsToOpen(const IslandData& island) {
    std::vector<std::string> names;
    for (const RegionData& region : island.regions)
        if (!region.opened)
            names.push_back(region.name);
    return names;
}

// Counts what is still for sale at the start, matching the runs' hex counts, which also begin at
// 0; it sets the chart's hex axis.
int BuyableHexes(const IslandData& island) {
    return static_cast<int>(
        std::count_if(island.hexes.begin(), island.hexes.end(), [](const HexData& hex) {
            return hex.hexType != HexType::none && !IsBought(hex.hexState);
        }));
}

}  // namespace

// The affinity mask respects a process pinned to fewer cores. The fallback may report 0 when the
// count is unknown, hence the floor of 1.
int DefaultBalanceJobs() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

BalanceOutputs RunBalance(const RunOptions& options,
                          const std::shared_ptr<const IslandData>& island, ProgressBar* progress) {
    const std::filesystem::path runs = options.out / "runs";
    std::filesystem::create_directories(runs);
    std::deque<Job> waiting;
    for (const BotProfile profile : kBotProfiles)
        for (int seed = 1; seed <= options.seeds; ++seed)
            waiting.push_back({profile, static_cast<std::uint32_t>(seed),
                               std::string(NameOf(profile)) + "-" + std::to_string(seed)});
    // The queue is emptied while children start, so this copy keeps the full list for the totals
    // and for reading the reports.
    const std::vector<Job> jobs(waiting.begin(), waiting.end());
    const int jobsAtOnce = options.jobs > 0 ? options.jobs : DefaultBalanceJobs();
    // Whole minutes serve the progress count only: 12.5 counts as 12 here, while the games get the
    // exact value.
    const int wholeMinutes = static_cast<int>(options.minutes);
    const int minutesTotal = wholeMinutes * static_cast<int>(jobs.size());

    BalanceOutputs outputs;
    std::vector<Running> running;
    int runsDone = 0;
    int minutesDone = 0;
    auto draw = [&] {
        if (progress && progress->Due())
            progress->DrawText(ProgressText(runsDone, static_cast<int>(jobs.size()), minutesDone,
                                            minutesTotal, static_cast<int>(running.size())));
    };
    while (!waiting.empty() || !running.empty()) {
        // Fills the free slots. A job that cannot start is recorded as a failure and not retried,
        // and the loop moves on to the next.
        while (!waiting.empty() && static_cast<int>(running.size()) < jobsAtOnce) {
            Job job = waiting.front();
            waiting.pop_front();
            int fds[2];
            if (pipe(fds) != 0) {
                outputs.failures.push_back(job.name + ": no pipe");
                continue;
            }
            // Unflushed stdio text would be copied into the child by fork and printed a second
            // time when the child flushes.
            std::fflush(nullptr);
            const pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                PlayInChild(options, island, runs, job, fds[1]);
            }
            // The parent must give up its write end: read reports the end of the pipe only once
            // every copy of that end is closed.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                outputs.failures.push_back(job.name + ": could not start");
                continue;
            }
            running.push_back({std::move(job), pid, fds[0], 0});
        }
        // Rebuilt on each pass in the order of running, so the same index names the same child in
        // both lists.
        std::vector<pollfd> polls;
        polls.reserve(running.size());
        for (const Running& run : running)
            polls.push_back({run.minutesPipe, POLLIN, 0});
        (void)poll(polls.data(), polls.size(), 100);
        // Goes backwards because finished children are erased on the way: only entries already
        // handled shift, and lower indices still match polls.
        for (std::size_t index = running.size(); index-- > 0;) {
            if (polls[index].revents == 0)
                continue;
            Running& run = running[index];
            char ticks[64];
            // Takes up to 64 ticks at once and leaves the rest for the next pass. Ticks still
            // buffered after the child exits arrive before the 0 that marks the end.
            const ssize_t got = read(run.minutesPipe, ticks, sizeof ticks);
            if (got > 0) {
                run.minutesDone += static_cast<int>(got);
                minutesDone += static_cast<int>(got);
                continue;
            }
            // The child closed its end: it has finished.
            close(run.minutesPipe);
            int status = 0;
            (void)waitpid(run.pid, &status, 0);
            // Credits minutes that were never ticked, so the bar can still fill: a 40-minute run
            // that died after 25 ticks adds 15.
            minutesDone += std::max(0, wholeMinutes - run.minutesDone);
            // A child killed by a signal has no exit code, so WIFEXITED is tested first and counts
            // it as failed too.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                outputs.failures.push_back(run.job.name + ": failed, see " +
                                           (runs / (run.job.name + ".log")).string());
            ++runsDone;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
        }
        draw();
    }
    if (progress)
        progress->Finish();

    for (const Job& job : jobs) {
        std::ifstream file(ReportOf(runs, job));
        if (!file)
            continue;
        // Covers broken JSON as well as missing fields; the run is left out of the figures and the
        // others still count.
        try {
            outputs.runs.push_back(BalanceRunOf(job.profile, job.seed, Json::parse(file)));
        } catch (const std::exception& error) {
            outputs.failures.push_back(job.name + ": unreadable report (" + error.what() + ")");
        }
    }
    const std::vector<std::string> regions = RegionsToOpen(*island);
    const std::vector<BalanceRow> rows = BalanceRows(outputs.runs, regions);
    outputs.json = options.out / "balance.json";
    outputs.table = options.out / "balance.md";
    outputs.chart = options.out / "balance.png";
    std::ofstream(outputs.json) << WriteIndented(BalanceJson(outputs.runs, rows, options.minutes,
                                                             options.seeds))
                                << '\n';
    std::ofstream(outputs.table) << BalanceMarkdown(rows, options.minutes, options.seeds);
    if (!DrawBalanceChart(outputs.runs, regions, options.minutes, BuyableHexes(*island))
             .WritePng(outputs.chart))
        outputs.failures.push_back("could not write " + outputs.chart.string());
    return outputs;
}

}  // namespace hexisle
