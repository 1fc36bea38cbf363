// Edits of what links hexes: building kits (from the hex a kit lies on to the site it is for)
// and tracks drawn over hexes from a building to another.
#pragma once

#include <string>
#include <vector>

#include "editor/edit_values.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

// One kit per site: placing a kit for a hex that has one moves it.
void PlaceKit(Json& document, GridCell site, GridCell lyingOn);
void RemoveKit(Json& document, GridCell site);

// The track `name` over `path` (its start, the roads between, its finish), carrying
// `resType`; a track of that name is replaced.
void DrawTrack(Json& document, const std::string& name, const std::vector<GridCell>& path,
               const std::string& resType);
void RemoveTrack(Json& document, const std::string& name);

}  // namespace hexisle
