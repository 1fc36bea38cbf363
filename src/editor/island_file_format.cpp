// Printing the island document in its canonical member order and layout.
#include "editor/island_file_format.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

namespace hexisle {
namespace {

using Order = std::vector<std::string_view>;

// The order designers read a section in: what it is, where it is, then its numbers.
const Order kTopOrder{"formatVersion", "cellSize",   "startCoins", "worker",        "followCamera",
                      "resources",     "poolGroups", "buildings",  "upgradeTables", "regions",
                      "hexes",         "tracks",     "store",      "offers",        "ads",
                      "kits",          "props",      "saveMap"};
// These are the members of kHexMembers plus q and r. A member missing from an order list is not
// lost: Ordered puts it after the listed ones.
const Order kHexOrder{"name",
                      "q",
                      "r",
                      "region",
                      "hexType",
                      "buildType",
                      "upgrades",
                      "hexState",
                      "timePurchase",
                      "costPurchase",
                      "costBuildPurchase",
                      "currentLevel"};
const Order kRegionOrder{"name", "title", "opened", "successors", "cameraPoint"};
const Order kTrackOrder{"name", "start", "roads", "finish", "resType"};
const Order kKitOrder{"for", "on"};
const Order kPropsOrder{"propRef", "placed"};
const Order kPlacedOrder{"ind", "at", "angle"};
// The keys must match those HexDescription writes letter for letter, "timeAutoMinig" included; a
// key spelled differently would move to the end of its record.
const Order kHexDataOrder{"coord",        "type",          "state",        "hexCoordRes",
                          "haveProps",    "haveBuildings", "haveTrash",    "timeConverting",
                          "timeMining",   "timeAutoMinig", "timePurchase", "costPurchase",
                          "costResource", "build_type"};

// Builds a new object in two passes: first the listed keys that are present, then the rest in the
// order they had. With kHexOrder, the members r, note, q come out as q, r, note. This depends on
// Json keeping members in the order they were inserted. A value that is not an object comes back
// unchanged.
Json Ordered(const Json& object, const Order& order) {
    if (!object.is_object())
        return object;
    Json sorted = Json::object();
    for (const std::string_view key : order)
        if (const auto it = object.find(key); it != object.end())
            sorted[std::string(key)] = *it;
    for (const auto& [key, value] : object.items())
        if (std::find(order.begin(), order.end(), key) == order.end())
            sorted[key] = value;
    return sorted;
}

// A missing section or one that is not a list is left alone, and find() adds no member for it.
// Elements that are not objects pass through Ordered unchanged.
void OrderElements(Json& document, std::string_view key, const Order& order) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_array())
        return;
    for (Json& element : *it)
        element = Ordered(element, order);
}

// A container is spread over lines when a list of objects lies anywhere inside it.
bool Spreads(const Json& value) {
    // An object directly in a list is enough, even an empty one. An object on its own does not
    // count, so {"at": [1, 2]} stays on one line while [{"at": [1, 2]}] is spread.
    if (value.is_array())
        return std::any_of(value.begin(), value.end(), [](const Json& element) {
            return element.is_object() || Spreads(element);
        });
    if (value.is_object())
        return std::any_of(value.begin(), value.end(),
                           [](const Json& member) { return Spreads(member); });
    return false;
}

// Declared ahead because PrintSpread and Print call each other.
void Print(const Json& value, int indent, std::string& out);

// Writes the separators itself to get a space after each comma and colon, as in {"q": 1, "r": 2}.
// Only keys and plain values go through dump(), which does their quoting and escaping.
void PrintInline(const Json& value, std::string& out) {
    if (value.is_object()) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? "" : ", ";
            first = false;
            out += Json(key).dump() + ": ";
            PrintInline(member, out);
        }
        out += '}';
    } else if (value.is_array()) {
        out += '[';
        bool first = true;
        for (const Json& element : value) {
            out += first ? "" : ", ";
            first = false;
            PrintInline(element, out);
        }
        out += ']';
    } else {
        out += value.dump();
    }
}

void PrintSpread(const Json& value, int indent, std::string& out) {
    const std::string inner(static_cast<std::size_t>(indent + 2), ' ');
    const bool object = value.is_object();
    out += object ? "{\n" : "[\n";
    // Counts the elements still to come, so the last one gets no comma: with three elements it
    // falls to 2, 1 and 0.
    std::size_t left = value.size();
    for (auto it = value.begin(); it != value.end(); ++it) {
        out += inner;
        if (object)
            out += Json(it.key()).dump() + ": ";
        Print(*it, indent + 2, out);
        out += --left > 0 ? ",\n" : "\n";
    }
    out += std::string(static_cast<std::size_t>(indent), ' ') + (object ? "}" : "]");
}

// Indent 0 is the document itself, which is spread even when no list of objects lies in it; nested
// values come here with an indent of at least 2. Each level decides anew, so a spread list can
// hold objects that take one line each.
void Print(const Json& value, int indent, std::string& out) {
    if (indent == 0 || (Spreads(value) && !value.empty()))
        PrintSpread(value, indent, out);
    else
        PrintInline(value, out);
}

}  // namespace

// Works on a copy, so the caller's document keeps its order. The top level is sorted first, then
// the elements of the sections that have an order list here. Sections without one, such as
// buildings or store, keep their inner order.
Json OrderIslandMembers(const Json& document) {
    Json ordered = Ordered(document, kTopOrder);
    if (!ordered.is_object())
        return ordered;
    OrderElements(ordered, "hexes", kHexOrder);
    OrderElements(ordered, "regions", kRegionOrder);
    OrderElements(ordered, "tracks", kTrackOrder);
    OrderElements(ordered, "kits", kKitOrder);
    if (const auto props = ordered.find("props"); props != ordered.end()) {
        *props = Ordered(*props, kPropsOrder);
        if (props->is_object())
            OrderElements(*props, "placed", kPlacedOrder);
    }
    // Only the records in hexDatas are sorted; the members of saveMap itself stay as they stand.
    if (const auto map = ordered.find("saveMap"); map != ordered.end() && map->is_object())
        OrderElements(*map, "hexDatas", kHexDataOrder);
    return ordered;
}

std::string FormatIslandFile(const Json& document) {
    std::string out;
    Print(OrderIslandMembers(document), 0, out);
    out += '\n';
    return out;
}

}  // namespace hexisle
