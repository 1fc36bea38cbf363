// The island file: reading assets/island.json (or another file) into IslandData, refusing a file
// with mistakes before any scene is built.
#pragma once

#include <filesystem>
#include <string>

#include "content/island_data.hpp"
#include "content/island_file_error.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// Reads, parses and checks the file. Throws IslandFileError ("<file>: <JSON path>: <problem>")
// for a file that cannot be read, is not JSON, does not follow the schema or describes an island
// that cannot be played (ValidateIsland).
[[nodiscard]] IslandData LoadIslandFile(const std::filesystem::path& file);

// The same for a document already parsed; `source` names it in messages and in IslandData.
[[nodiscard]] IslandData ParseIsland(const Json& document, const std::string& source);

// $HEXISLE_ASSETS_DIR/island.json when the variable is set, else the repository's shipped island.
[[nodiscard]] std::filesystem::path DefaultIslandPath();

}  // namespace hexisle
