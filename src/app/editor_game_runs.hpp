// The game runs the island editor asks for: a bot play-test and the balancing run, each on the
// edited island from fresh stores in a folder of their own.
#pragma once

#include <filesystem>

#include "editor/editor_runs.hpp"

namespace hexisle {

class EditorGameRuns : public EditorRuns {
  public:
    // Stores, logs and charts go under `folder`, made when absent.
    explicit EditorGameRuns(std::filesystem::path folder);

    [[nodiscard]] Json PlayTest(std::shared_ptr<const IslandData> island, double minutes) override;
    [[nodiscard]] Json Balance(std::shared_ptr<const IslandData> island) override;

  private:
    std::filesystem::path folder_;
    int plays_ = 0;
};

// A fresh folder for one editing session's runs, under the system's temporary folder.
[[nodiscard]] std::filesystem::path EditorRunsFolder();

}  // namespace hexisle
