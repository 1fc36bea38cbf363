// The island file: reading assets/island.json (or another file) into IslandData, refusing a file
// with mistakes before any scene is built.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/island_data.hpp"
#include "content/island_file_error.hpp"
#include "platform/json/json.hpp"

// The file, key by key (? marks an optional key; its default is IslandData's):
//   formatVersion? (1), cellSize?, startCoins?
//   regions: [{name, opened?, successors?: [region name], cameraPoint?: [x, y, z]}]
//     (without a camera point a region is shown at the middle of its hexes)
//   hexes: [{q, r, name? ("Hex_q_r"), region? (absent or "": inert, hexType none), hexType?,
//            buildType?, timePurchase?, costPurchase?, costBuildPurchase?, hexState?,
//            upgrades? (table name; required with a building), currentLevel?}]
//   upgradeTables: [{name, levels: [{costPurchase?, timeConverting?, timeMining?,
//                    timeAutoMining?, timeTransferResource?, maxResForCar?, convertK?,
//                    shape?: {kind? ("box" | "cylinder"), size?: [x, y, z]}}]}]
//   buildings: [{name, hexType, buildType, produces?, accepts?, site?: shape}]
//   resources: [{type, name? (the type's name), coins}]
//   poolGroups: [{name, initialCount?, isLimited?, members: [resource name | "FloatingText"]}]
//   worker: {speed: [..], MaxCountResInventory: [..], start? (the bought start hex)}
//   followCamera?: {startDistance?, distancePerLevel?, smoothSpeed?}
//   tracks?: [..]   checked by ReadTracks (content/track_data.hpp), kept as written
//   offers?: {..}, store?: {..}, ads?: {..}   reserved, kept unread
// Enumerations are written with the game's names ("State_Farm", "Generator", "Hided", "Wheat").

namespace hexisle {

// Reads, parses and checks the file. Throws IslandFileError ("<file>: <JSON path>: <problem>")
// for a file that cannot be read, is not JSON, does not follow the schema or describes an island
// that cannot be played (ValidateIsland).
[[nodiscard]] IslandData LoadIslandFile(const std::filesystem::path& file);

// The same for text already read; `source` names it in messages and in IslandData.
[[nodiscard]] IslandData ParseIslandText(std::string_view text, const std::string& source);

// The same for a document already parsed; `source` names it in messages and in IslandData.
[[nodiscard]] IslandData ParseIsland(const Json& document, const std::string& source);

// Every problem of a document, for an editor to list: the first the schema meets (reading stops
// there), else those of FindIslandProblems, else those of the tracks, store and offers; the
// island when there is none. ParseIsland throws the first.
struct IslandCheck {
    std::optional<IslandData> island;
    std::vector<IslandFileError> problems;
};
[[nodiscard]] IslandCheck CheckIsland(const Json& document, const std::string& source);

// $HEXISLE_ASSETS_DIR/island.json when the variable is set, else the installed island of an
// installed program (../share/hexisle/ from its folder), else the repository's shipped island.
[[nodiscard]] std::filesystem::path DefaultIslandPath();

}  // namespace hexisle
