// EditControl: the editor's scriptable side: one JSON request a line, one answer line each,
// every tool of the editor as a request, so tests and designers drive it without a window.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "editor/edit_values.hpp"
#include "editor/edited_island.hpp"
#include "editor/editor_runs.hpp"
#include "editor/props_creator.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// Contract:
// - Every request gets exactly one answer: {"ok":true, ...} or {"ok":false,"error":"..."}; a
//   refused request changes nothing.
// - Each change answers with the island's state after it: "valid", "problems" (the loader's
//   JSON path and problem), "undo" and "redo" (what they would take back or make again).
// - "save" without a file writes over the island's own file and is refused while it has
//   problems; with "file" it writes there whatever the problems and lists them.
class EditControl {
  public:
    // `runs` may be null: play_test and balance are then refused.
    EditControl(EditedIsland& island, EditorRuns* runs);

    [[nodiscard]] std::string Handle(std::string_view line);
    [[nodiscard]] Json Run(const Json& request);
    [[nodiscard]] bool quitRequested() const noexcept { return quit_; }

    [[nodiscard]] EditedIsland& island() noexcept { return island_; }
    [[nodiscard]] PropsCreator& props() noexcept { return props_; }
    [[nodiscard]] const std::optional<GridCell>& selected() const noexcept { return selected_; }

  private:
    [[nodiscard]] Json Dispatch(const std::string& command, const Json& request);
    [[nodiscard]] Json Change(const std::string& what, const std::function<void(Json&)>& edit);
    [[nodiscard]] Json Status() const;
    [[nodiscard]] Json State() const;
    [[nodiscard]] Json Save(const Json& request);
    // The island as the game reads it; EditError while it has problems.
    [[nodiscard]] std::shared_ptr<const IslandData> ValidIsland(std::string_view forWhat) const;

    EditedIsland& island_;
    EditorRuns* runs_;
    PropsCreator props_;
    std::optional<GridCell> selected_;
    bool quit_ = false;
};

// Reads requests from `in` until it ends or a quit, answering each on `out`. Returns 0.
int RunEditControl(EditControl& control, std::istream& in, std::ostream& out);

}  // namespace hexisle
