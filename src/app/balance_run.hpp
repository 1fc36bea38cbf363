// Balancing run: every bot profile played on seeds 1 to N from fresh stores, in child processes
// side by side (each game owns the process's singletons), with one progress line for all, and
// the pacing table, its JSON and its chart written at the end.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/balance_figures.hpp"
#include "app/run_options.hpp"
#include "content/island_data.hpp"

namespace hexisle {

class ProgressBar;

struct BalanceOutputs {
    std::filesystem::path json;
    std::filesystem::path table;
    std::filesystem::path chart;
    std::vector<BalanceRun> runs;
    std::vector<std::string> failures;  // one line per run that did not report
};

// Runs at once when none is asked for: the cores this process may use.
[[nodiscard]] int DefaultBalanceJobs();

// Plays options.seeds x every profile for options.minutes each, options.jobs at once (0: one
// per core), on `island`; writes balance.json, balance.md and balance.png into options.out.
// Each run's own report and log stay in options.out/runs. `progress` may be null.
[[nodiscard]] BalanceOutputs RunBalance(const RunOptions& options,
                                        const std::shared_ptr<const IslandData>& island,
                                        ProgressBar* progress);

}  // namespace hexisle
