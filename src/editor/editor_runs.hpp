// EditorRuns: the game runs an editor asks for (a bot play-test, the balancing run), which live
// above the editor; the program that opens the editor gives it an implementation.
#pragma once

#include <filesystem>
#include <memory>

#include "content/island_data.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

class EditorRuns {
  public:
    virtual ~EditorRuns() = default;
    // The bot plays the island from a fresh temporary store for `minutes` of game time (or to
    // its end, when every hex is bought first); gives the run's summary.
    [[nodiscard]] virtual Json PlayTest(std::shared_ptr<const IslandData> island,
                                        double minutes) = 0;
    // The balancing run's casual profile on one seed; gives its figures and the chart's path.
    // The chart goes into `out`, or, when empty, among the runs' temporary files.
    [[nodiscard]] virtual Json Balance(std::shared_ptr<const IslandData> island,
                                       const std::filesystem::path& out) = 0;
};

}  // namespace hexisle
