// The region edits, on the document's regions list and the hexes that name them.
#include "editor/region_edits.hpp"

#include <algorithm>

#include "editor/edit_error.hpp"
#include "editor/edit_values.hpp"

namespace hexisle {
namespace {

// Keeps the regions list and everything that refers to a region by name in step. A name appears in
// three places: the region itself, the region member of hexes, and the successor lists.
// RenameRegion updates all three, while RemoveRegion refuses as long as hexes use the name and
// then clears it from the successors. FindRegion gives the first region of that name, or end(),
// and each edit decides which of the two is an error.
Json::iterator FindRegion(Json& regions, const std::string& name) {
    return std::find_if(regions.begin(), regions.end(), [&name](const Json& region) {
        return region.is_object() && region.value("name", std::string()) == name;
    });
}

Json& RegionNamed(Json& document, const std::string& name) {
    Json& regions = ListSection(document, "regions");
    const auto it = FindRegion(regions, name);
    if (it == regions.end())
        throw EditError("no region \"" + name + "\"");
    return *it;
}

// Each successor list naming `name`, with `rename` applied to that entry.
template <class Rename>
void ForEachSuccessorList(Json& document, Rename rename) {
    // Every successor list is handed over, whether it holds the name or not; the callback does the
    // matching. contains() comes first because indexing would add a null member to a region
    // without successors.
    for (Json& region : ListSection(document, "regions"))
        if (region.is_object() && region.contains("successors") && region["successors"].is_array())
            rename(region["successors"]);
}

}  // namespace

void AddRegion(Json& document, const std::string& name, const Json& set) {
    Json& regions = ListSection(document, "regions");
    if (FindRegion(regions, name) != regions.end())
        throw EditError("a region \"" + name + "\" exists already");
    // The empty successor list is a default that `set` may replace. The name is not among
    // kRegionMembers, so it is changed through RenameRegion.
    Json region = {{"name", name}, {"successors", Json::array()}};
    if (!set.is_null())
        SetMembers(region, set, kRegionMembers);
    regions.push_back(std::move(region));
}

void SetRegion(Json& document, const std::string& name, const Json& set) {
    SetMembers(RegionNamed(document, name), set, kRegionMembers);
}

void RenameRegion(Json& document, const std::string& name, const std::string& newName) {
    Json& regions = ListSection(document, "regions");
    // Comes before any change. Renaming a region to the name it already has is refused here too.
    if (FindRegion(regions, newName) != regions.end())
        throw EditError("a region \"" + newName + "\" exists already");
    // Throws for an unknown name before any hex or successor list has been touched.
    RegionNamed(document, name)["name"] = newName;
    for (Json& hex : ListSection(document, "hexes"))
        if (hex.is_object() && hex.value("region", std::string()) == name)
            hex["region"] = newName;
    ForEachSuccessorList(document, [&](Json& successors) {
        for (Json& successor : successors)
            if (successor == name)
                successor = newName;
    });
}

void MoveRegion(Json& document, const std::string& name, int index) {
    Json& regions = ListSection(document, "regions");
    const auto it = FindRegion(regions, name);
    if (it == regions.end())
        throw EditError("no region \"" + name + "\"");
    if (index < 0 || static_cast<std::size_t>(index) >= regions.size())
        throw EditError("a region's place runs from 0 to " + std::to_string(regions.size() - 1));
    // The region is copied out before erase destroys it. `index` is its place in the finished
    // list: moving A to 2 in A, B, C leaves B, C, and inserting at 2 gives B, C, A. The range
    // check above keeps the insertion point no further than the end of the shortened list.
    Json region = *it;
    regions.erase(it);
    regions.insert(regions.begin() + index, std::move(region));
}

void RemoveRegion(Json& document, const std::string& name) {
    Json& regions = ListSection(document, "regions");
    const auto it = FindRegion(regions, name);
    if (it == regions.end())
        throw EditError("no region \"" + name + "\"");
    const Json& hexes = ListSection(document, "hexes");
    const auto held = std::count_if(hexes.begin(), hexes.end(), [&name](const Json& hex) {
        return hex.is_object() && hex.value("region", std::string()) == name;
    });
    // Refused before anything is erased, so no hex is left naming a region that is gone.
    if (held > 0)
        throw EditError("region \"" + name + "\" still holds " + std::to_string(held) + " hexes");
    regions.erase(it);
    ForEachSuccessorList(document, [&](Json& successors) {
        // Takes out repeated entries as well, and compares as Json, so entries that are not
        // strings stay.
        successors.erase(std::remove(successors.begin(), successors.end(), Json(name)),
                         successors.end());
    });
}

}  // namespace hexisle
