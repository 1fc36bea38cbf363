// The game runs the island editor asks for: a bot play-test and the balancing run, each on the
// edited island from fresh stores in a folder of their own.
#pragma once

#include <filesystem>

#include "editor/editor_runs.hpp"

namespace hexisle {

class EditorGameRuns : public EditorRuns {
  public:
    // Stores, logs and charts go under `folder`, made when absent; a chart asked elsewhere goes
    // there.
    explicit EditorGameRuns(std::filesystem::path folder);

    [[nodiscard]] Json PlayTest(std::shared_ptr<const IslandData> island, double minutes) override;
    [[nodiscard]] Json Balance(std::shared_ptr<const IslandData> island,
                               const std::filesystem::path& out) override;

  private:
    std::filesystem::path folder_;
    int plays_ = 0;
};

}  // namespace hexisle
