// The edited document: changes on a copy, the loader's checks after each, and canonical saves.
#include "editor/edited_island.hpp"

#include <fstream>
#include <iterator>
#include <utility>

#include "content/duplicate_json_keys.hpp"
#include "content/island_file_error.hpp"
#include "content/island_loader.hpp"
#include "editor/edit_error.hpp"
#include "editor/island_file_format.hpp"

namespace hexisle {

// Holds one island document and keeps the loader's verdict in step with it. Open reads and parses
// the file; the constructor, Change, Undo and Redo each end in Check, which rebuilds the problem
// list and the game's island. Only Save insists on an island without problems.
EditedIsland EditedIsland::Open(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw EditError(file.string() + ": cannot be opened");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        throw EditError(file.string() + ": not valid JSON");
    // The parser keeps the last of two like-named keys; saving would drop the other unseen.
    if (const std::optional<std::string> duplicate = FindDuplicateJsonKey(text))
        throw EditError(file.string() + ": " + *duplicate + ": key given twice in one object");
    return EditedIsland(std::move(document), file);
}

EditedIsland::EditedIsland(Json document, std::filesystem::path file)
    : document_(std::move(document)), file_(std::move(file)) {
    Check();
}

void EditedIsland::Change(const std::string& what, const std::function<void(Json&)>& edit) {
    Json changed = document_;
    edit(changed);
    // The exchange puts the edited copy in place and hands the old document to the history. An
    // edit that throws never gets here.
    history_.Record(std::exchange(document_, std::move(changed)), what);
    unsaved_ = true;
    Check();
}

bool EditedIsland::Undo() {
    return Revisit(history_.canUndo(), &EditHistory::Undo);
}

bool EditedIsland::Redo() {
    return Revisit(history_.canRedo(), &EditHistory::Redo);
}

// Undo and Redo differ only in the history method passed in. The test comes first because the step
// takes the document away and expects a stack that is not empty.
bool EditedIsland::Revisit(bool possible, Json (EditHistory::*step)(Json)) {
    if (!possible)
        return false;
    document_ = (history_.*step)(std::move(document_));
    unsaved_ = true;
    Check();
    return true;
}

std::string EditedIsland::Text() const {
    return FormatIslandFile(document_);
}

void EditedIsland::Save() {
    if (!valid())
        throw EditError("the island has " + std::to_string(problems_.size()) +
                        " problem(s) and is not saved over " + file_.string() +
                        "; save it under another name");
    SaveAs(file_);
    // Reached only when SaveAs has not thrown, so a failed write leaves the island marked unsaved.
    unsaved_ = false;
}

void EditedIsland::SaveAs(const std::filesystem::path& file) const {
    // Binary mode keeps the formatter's line endings as they are on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Text();
    if (!out)
        throw EditError(file.string() + ": cannot be written");
}

void EditedIsland::Check() {
    problems_.clear();
    // Dropped before the check, so an island from an older document is not offered. Whoever
    // already holds the pointer keeps theirs.
    island_.reset();
    IslandCheck checked = CheckIsland(document_, file_.string());
    for (const IslandFileError& error : checked.problems)
        problems_.push_back({error.jsonPath(), error.problem()});
    if (checked.island)
        island_ = std::make_shared<const IslandData>(std::move(*checked.island));
}

}  // namespace hexisle
