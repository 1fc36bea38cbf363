// The kit and track edits, on the document's kits and tracks lists.
#include "editor/route_edits.hpp"

#include <algorithm>

#include "editor/edit_error.hpp"

namespace hexisle {
namespace {

// The document drops an emptied optional list, so a round trip leaves no trace of it.
void DropIfEmpty(Json& document, const std::string& key) {
    // contains() guards the indexing, which would otherwise add the key as null.
    if (document.contains(key) && document[key].empty())
        document.erase(key);
}

}  // namespace

// A kit is identified by the site it is for, not by the hex it lies on, so several kits may lie on
// one hex. An existing entry is replaced whole and keeps its place in the list.
void PlaceKit(Json& document, GridCell site, GridCell lyingOn) {
    Json& kits = ListSection(document, "kits");
    const Json kit = {{"for", CellJson(site)}, {"on", CellJson(lyingOn)}};
    const auto it = std::find_if(kits.begin(), kits.end(), [site](const Json& existing) {
        // A kit without "for" yields null here, which does not equal a cell's Json.
        return existing.is_object() && existing.value("for", Json()) == CellJson(site);
    });
    if (it != kits.end())
        *it = kit;
    else
        kits.push_back(kit);
}

void RemoveKit(Json& document, GridCell site) {
    Json& kits = ListSection(document, "kits");
    const auto it = std::find_if(kits.begin(), kits.end(), [site](const Json& existing) {
        return existing.is_object() && existing.value("for", Json()) == CellJson(site);
    });
    if (it == kits.end())
        throw EditError("no kit for " + CellText(site));
    // The iterator is used up before DropIfEmpty may erase the whole list it points into.
    kits.erase(it);
    DropIfEmpty(document, "kits");
}

void DrawTrack(Json& document, const std::string& name, const std::vector<GridCell>& path,
               const std::string& resType) {
    // Checked first, because front() and back() need a path that is not empty, and before the
    // document is touched.
    if (path.size() < 2)
        throw EditError("a track runs over at least two hexes");
    Json roads = Json::array();
    // Takes the cells strictly between the ends: a path of 4 gives indexes 1 and 2, a path of 2
    // gives an empty roads list. A cell that the path crosses twice is kept twice.
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
        roads.push_back(CellJson(path[i]));
    const Json track = {{"name", name},
                        {"start", CellJson(path.front())},
                        {"roads", std::move(roads)},
                        {"finish", CellJson(path.back())},
                        {"resType", resType}};
    Json& tracks = ListSection(document, "tracks");
    const auto it = std::find_if(tracks.begin(), tracks.end(), [&name](const Json& existing) {
        return existing.is_object() && existing.value("name", std::string()) == name;
    });
    // Redrawing replaces all members of the old track but keeps its place in the list.
    if (it != tracks.end())
        *it = track;
    else
        tracks.push_back(track);
}

void RemoveTrack(Json& document, const std::string& name) {
    Json& tracks = ListSection(document, "tracks");
    const auto it = std::find_if(tracks.begin(), tracks.end(), [&name](const Json& existing) {
        return existing.is_object() && existing.value("name", std::string()) == name;
    });
    if (it == tracks.end())
        throw EditError("no track \"" + name + "\"");
    // Only the first track of that name goes; removing the last track in the list drops the
    // "tracks" member too.
    tracks.erase(it);
    DropIfEmpty(document, "tracks");
}

}  // namespace hexisle
