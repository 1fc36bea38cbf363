// EditHistory: the island documents before and after each change, for undo and redo without
// limit within one editing session.
#pragma once

#include <string>
#include <vector>

#include "platform/json/json.hpp"

namespace hexisle {

class EditHistory {
  public:
    // `before` is the document the change `what` was made to; any redo is dropped.
    void Record(Json before, std::string what);
    [[nodiscard]] bool canUndo() const noexcept { return !undo_.empty(); }
    [[nodiscard]] bool canRedo() const noexcept { return !redo_.empty(); }
    // Gives the document to go back to and keeps `current` for a redo; expects canUndo().
    [[nodiscard]] Json Undo(Json current);
    // Gives the document of the change undone last and keeps `current`; expects canRedo().
    [[nodiscard]] Json Redo(Json current);
    // What the next undo and redo would take back or make again; empty when none.
    [[nodiscard]] std::string nextUndo() const;
    [[nodiscard]] std::string nextRedo() const;

  private:
    struct Step {
        Json document;
        std::string what;
    };
    std::vector<Step> undo_;
    std::vector<Step> redo_;
};

}  // namespace hexisle
