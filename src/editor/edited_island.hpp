// EditedIsland: the island file being edited, as its JSON document (so sections the editor does
// not know stay as written), checked by the loader after every change, with undo and redo.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/island_data.hpp"
#include "editor/edit_history.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// One of the loader's refusals: where in the document and what is wrong.
struct IslandProblem {
    std::string path;  // a JSON pointer, "/" for the document
    std::string problem;
};

class EditedIsland {
  public:
    // Throws EditError when the file cannot be read, is not JSON or gives a key twice in one
    // object; an island that does not pass the checks opens with its problems listed.
    [[nodiscard]] static EditedIsland Open(const std::filesystem::path& file);
    EditedIsland(Json document, std::filesystem::path file);

    [[nodiscard]] const Json& document() const noexcept { return document_; }
    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }
    [[nodiscard]] const std::vector<IslandProblem>& problems() const noexcept { return problems_; }
    [[nodiscard]] bool valid() const noexcept { return problems_.empty(); }
    // The island as the game reads it; null while the document has problems.
    [[nodiscard]] std::shared_ptr<const IslandData> island() const noexcept { return island_; }
    [[nodiscard]] const EditHistory& history() const noexcept { return history_; }
    // Changed since it was opened or last saved over its file.
    [[nodiscard]] bool unsaved() const noexcept { return unsaved_; }

    // Runs `edit` on a copy of the document; when it throws, nothing changes. Else the copy
    // becomes the document, the change `what` can be undone, and the checks run again.
    void Change(const std::string& what, const std::function<void(Json&)>& edit);
    // False when there is nothing to undo or redo.
    bool Undo();
    bool Redo();

    // Writes the canonical text over the file; refused (EditError) while there are problems.
    void Save();
    // Writes the canonical text to `file` whatever the problems (they are the caller's to
    // show); the island's own file stays the one it was opened from.
    void SaveAs(const std::filesystem::path& file) const;
    [[nodiscard]] std::string Text() const;

  private:
    void Check();
    bool Revisit(bool possible, Json (EditHistory::*step)(Json));

    Json document_;
    std::filesystem::path file_;
    std::vector<IslandProblem> problems_;
    std::shared_ptr<const IslandData> island_;
    EditHistory history_;
    bool unsaved_ = false;
};

}  // namespace hexisle
