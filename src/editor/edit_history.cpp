// Undo and redo as two stacks of whole documents.
#include "editor/edit_history.hpp"

#include <utility>

namespace hexisle {

// Keeps whole documents on two stacks, each with the name of its change. Record pushes the old
// document and clears redo, while Undo and Redo move one step across, storing the current document
// under the same name.
void EditHistory::Record(Json before, std::string what) {
    undo_.push_back({std::move(before), std::move(what)});
    redo_.clear();
}

Json EditHistory::Undo(Json current) {
    // An empty stack has no back(), hence the canUndo() precondition.
    Step step = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back({std::move(current), step.what});
    return std::move(step.document);
}

Json EditHistory::Redo(Json current) {
    Step step = std::move(redo_.back());
    redo_.pop_back();
    undo_.push_back({std::move(current), step.what});
    return std::move(step.document);
}

std::string EditHistory::nextUndo() const {
    return undo_.empty() ? std::string() : undo_.back().what;
}

std::string EditHistory::nextRedo() const {
    return redo_.empty() ? std::string() : redo_.back().what;
}

}  // namespace hexisle
