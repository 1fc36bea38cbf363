// The hex registry's indexes checked against each other, invariant by invariant.
#include "world/hex_registry_validator.hpp"

#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "world/hex.hpp"
#include "world/hex_collider_marks.hpp"
#include "world/hex_manager.hpp"
#include "world/hex_roster.hpp"
#include "world/save_hexes.hpp"

namespace hexisle {
namespace {

// Cross-checks the tables through which a hex is found, stopping with an exception at the first
// mismatch and changing nothing. Validate goes through the registry, the roster, the collider
// marks and the save index in turn, passing over those that are absent or cannot be compared;
// ValidateHex tests the place and save entry of a single hex. Both use CheckRegisteredHex for the
// place and IndexedSaves to decide whether the save index can be read at all. Since Fail never
// returns, each check may rely on the ones before it.
constexpr std::string_view kPrefix = "Hex registry: ";

struct ObjectIdHash {
    std::size_t operator()(ObjectId id) const noexcept {
        // The index fills the high half and the generation the low one: index 2 with generation 5
        // gives 2 * 2^32 + 5, so ids that differ only in generation still have different keys.
        return std::hash<std::uint64_t>{}(std::uint64_t{id.index} << 32 | id.generation);
    }
};

}  // namespace

void HexRegistryValidator::Fail(std::string_view invariant, const Object* about) const {
    std::string message = std::string(kPrefix) + std::string(invariant);
    // Null is passed where no single object can be blamed, as for tables of unequal length.
    if (about)
        message += " (" + about->DescribeForLog() + ")";
    throw std::logic_error(message);
}

void HexRegistryValidator::Validate() const {
    CheckRegistry();
    const World& world = registry_.world();
    if (const HexRoster* roster = world.FindSystem<HexRoster>())
        CheckRoster(*roster);
    if (const HexColliderMarks* marks = world.FindSystem<HexColliderMarks>())
        CheckMarks(*marks);
    if (const SaveHexes* saves = IndexedSaves())
        CheckSaveIndex(*saves);
}

void HexRegistryValidator::ValidateHex(const Hex& hex) const {
    // A hex outside this registry has no place here to compare, so it passes.
    if (!registry_.IsRegistered(hex))
        return;
    CheckRegisteredHex(hex);
    CheckSavedState(hex);
}

// Found at the place of its id.
void HexRegistryValidator::CheckRegisteredHex(const Hex& hex) const {
    const auto place = static_cast<std::size_t>(hex.hexId);
    // The order of the tests matters: a negative id turns into a huge place in the cast above, and
    // the first two tests keep it from being used as an index.
    if (hex.hexId < 0 || place >= registry_.hexes.size() || registry_.hexes[place].id() != hex.id())
        Fail("a registered hex is not at the place of its id " + std::to_string(hex.hexId), &hex);
}

// The registry writes a registered hex's entry at every change of state.
void HexRegistryValidator::CheckSavedState(const Hex& hex) const {
    const SaveHexes* saves = IndexedSaves();
    if (!saves)
        return;
    const std::optional<std::size_t> position = saves->IndexedPosition(hex.hexId);
    // A hex without an indexed entry is no mismatch; there is just nothing to compare.
    if (!position)
        return;
    const SaveHexes::HexData& entry = saves->save->hexDatas[*position];
    if (entry.id != hex.hexId)
        Fail("the save index finds another id's entry under " + std::to_string(hex.hexId), &hex);
    if (entry.state != hex.hexState)
        Fail("a hex's save entry holds another state than the hex", &hex);
}

void HexRegistryValidator::CheckRegistry() const {
    std::unordered_set<ObjectId, ObjectIdHash> seen;
    for (std::size_t place = 0; place < registry_.hexes.size(); ++place) {
        const Hex* hex = registry_.hexes[place].get();
        if (!hex)
            continue;  // destroyed since, as when its island is unloaded
        // insert reports false when the id is already in the set, which means an earlier place
        // holds the same hex.
        if (!seen.insert(hex->id()).second)
            Fail("a hex is registered twice", hex);
        if (!registry_.IsRegistered(*hex))
            Fail("a hex in the registry does not know it is registered", hex);
        CheckRegisteredHex(*hex);
    }
}

void HexRegistryValidator::CheckRoster(const HexRoster& roster) const {
    std::unordered_set<ObjectId, ObjectIdHash> seen;
    for (const Ref<Hex>& announced : roster._announced) {
        const Hex* hex = announced.get();
        if (!hex)
            continue;  // swept at the next search
        if (!seen.insert(hex->id()).second)
            Fail("a hex is announced twice", hex);
    }
}

// A place is free exactly when it holds no collider; a live collider's place is its tag's and
// names a live hex (places of colliders gone first wait for a sweep).
void HexRegistryValidator::CheckMarks(const HexColliderMarks& marks) const {
    // Comes first because the loops below use one place number to index both tables.
    if (marks._hexes.size() != marks._colliders.size())
        Fail("the collider marks' tables differ in length", nullptr);
    std::vector<bool> free(marks._colliders.size(), false);
    for (const std::uint32_t place : marks._free) {
        // The range test guards the lookup beside it; a place already set to true was named
        // earlier in the list.
        if (place >= free.size() || free[place])
            Fail("the collider marks' free list names a place twice or past the end", nullptr);
        free[place] = true;
        if (!marks._colliders[place].IsNone() || !marks._hexes[place].id().IsNone())
            Fail("a free collider mark place still holds a mark", nullptr);
    }
    for (std::uint32_t place = 0; place < marks._colliders.size(); ++place) {
        const ObjectId colliderId = marks._colliders[place];
        // The loop above showed that free places are empty; this shows the reverse, that empty
        // places are free.
        if (colliderId.IsNone()) {
            if (!free[place])
                Fail("an empty collider mark place is not free", nullptr);
            continue;
        }
        const auto* collider = dynamic_cast<const Collider*>(ObjectRegistry::Find(colliderId));
        if (!collider)
            continue;
        // Tags are places plus one: place 0 goes with tag 1, so tag 0 names no place.
        if (collider->contactTag() != place + 1)
            Fail("a marked collider carries another tag than its place", collider);
        if (!marks._hexes[place])
            Fail("a live collider's mark names a destroyed hex", collider);
    }
}

// The index is of the record as last fetched; each indexed entry is found under its own id,
// at its first place.
void HexRegistryValidator::CheckSaveIndex(const SaveHexes& saves) const {
    const std::vector<SaveHexes::HexData>& entries = saves.save->hexDatas;
    for (std::size_t slot = 0; slot < saves._denseById.size(); ++slot) {
        const std::size_t position = saves._denseById[slot];
        // The dense table stores positions plus one, with 0 for no entry: a 3 in slot 4 means
        // entries[2] must have id 4. The sparse table below stores plain positions, hence its >=
        // where this one uses >.
        if (position == 0)
            continue;
        if (position > saves._indexedCount || entries[position - 1].id != std::int32_t(slot))
            Fail("the save index finds another id's entry under " + std::to_string(slot), &saves);
    }
    for (const auto& [id, position] : saves._sparseById)
        if (position >= saves._indexedCount || entries[position].id != id)
            Fail("the save index finds another id's entry under " + std::to_string(id), &saves);
    for (std::size_t position = 0; position < saves._indexedCount; ++position) {
        const std::optional<std::size_t> found = saves.IndexedPosition(entries[position].id);
        // An earlier position is accepted because ids may repeat: if entries 1 and 5 share an id,
        // the index must answer 1 for both, and an answer of 5 fails at entry 1.
        if (!found || *found > position)
            Fail("a saved entry is not found under its id " + std::to_string(entries[position].id),
                 &saves);
    }
}

// Only an index of the record held now can be read against it.
const SaveHexes* HexRegistryValidator::IndexedSaves() const noexcept {
    const SaveHexes* saves = registry_._savesHexes.get();
    if (!saves || !saves->save)
        return nullptr;
    // Neither side ordering before the other means both share one control block, so a replaced
    // record is told apart even if its contents are equal.
    const bool sameRecord = !saves->_indexedRecord.owner_before(saves->save) &&
                            !saves->save.owner_before(saves->_indexedRecord);
    // A record shorter than the indexed count would let positions run past its end. A longer one
    // is accepted: with 6 of 8 entries indexed, CheckSaveIndex reads the first 6.
    if (!sameRecord || saves->_indexedCount > saves->save->hexDatas.size())
        return nullptr;
    return saves;
}

}  // namespace hexisle
