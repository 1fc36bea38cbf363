// Edits of the island's regions: create, set (title, successors, camera point, opened),
// rename (its hexes and the regions before it follow), order and remove.
#pragma once

#include <array>
#include <string>

#include "platform/json/json.hpp"

namespace hexisle {

inline constexpr auto kRegionMembers =
    std::to_array<std::string_view>({"title", "opened", "successors", "cameraPoint"});

void AddRegion(Json& document, const std::string& name, const Json& set);
void SetRegion(Json& document, const std::string& name, const Json& set);
void RenameRegion(Json& document, const std::string& name, const std::string& newName);
// Moves the region to place `index` of the list (the order regions are listed and drawn in).
void MoveRegion(Json& document, const std::string& name, int index);
// Refused while hexes belong to it; it is taken out of every successor list.
void RemoveRegion(Json& document, const std::string& name);

}  // namespace hexisle
