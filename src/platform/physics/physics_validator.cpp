// The physics' bookkeeping checked against itself, invariant by invariant.
#include "platform/physics/physics_validator.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/physics/carrier_filter.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/game_object.hpp"

namespace hexisle {
namespace {

// Cross-checks the physics world's redundant bookkeeping: its proxies against the lists, pairs,
// grid cells and counts that refer to them, throwing std::logic_error at the first disagreement.
// It changes nothing in the world; its own state is touched_, the proxy ids gathered around a
// step. NoteStepStart must run before the step and ValidateStep after it, so that proxies listed
// on either side of the step are checked. A partial check covers those proxies and their partners,
// while a full one also compares world-wide totals, which need all proxies visited.
constexpr std::string_view kPrefix = "Physics bookkeeping: ";

}  // namespace

// CheckLists comes first because the loop indexes stamps_ and processedSteps_ by proxy id, which
// is sound only once their lengths match. The loop precedes CheckTotals, which needs the summed
// grid entries, and CheckCarriers, which dereferences the colliders of tracked proxies that
// CheckProxyState has by then found alive.
void PhysicsValidator::Validate() const {
    CheckLists();
    CheckFreeList();
    std::size_t gridEntries = 0;
    for (std::uint32_t id = 0; id < physics_.proxies_.size(); ++id) {
        CheckProxyState(id);
        CheckPairsOf(id);
        gridEntries += CheckCellsOf(id);
    }
    CheckTotals(gridEntries);
    CheckCarriers();
    CheckStepLeftovers();
}

// Clearing here drops the ids of the previous step whichever branch ValidateStep took. The lists
// are noted before the step because proxies may have left them, or lost their pairs, by its end.
void PhysicsValidator::NoteStepStart() {
    touched_.clear();
    NoteListedAndPartners();
}

void PhysicsValidator::ValidateStep() {
    // A world's first steps are its start-up and most tests' whole life: those get everything.
    if (physics_.step_ <= kFullEvery || physics_.step_ % kFullEvery == 0) {
        // A full pass visits all proxies, so the ids noted at the start of the step stay unused
        // until the next NoteStepStart clears them.
        Validate();
        return;
    }
    // Appends to the ids from before the step, so touched_ becomes the union of both states.
    NoteListedAndPartners();
    ValidateProxies(touched_);
}

// Partners as they are now: a pair the step ends is no longer listed after it.
void PhysicsValidator::NoteListedAndPartners() {
    const PhysicsWorld& w = physics_;
    // On the second call of a step touched_ already holds earlier ids; starting at this index
    // expands the new ones alone.
    const std::size_t from = touched_.size();
    touched_.insert(touched_.end(), w.moving_.begin(), w.moving_.end());
    for (const std::uint32_t id : w.dirty_)
        if (id != PhysicsWorld::kNoDirtyEntry)
            touched_.push_back(id);
    touched_.insert(touched_.end(), w.parked_.begin(), w.parked_.end());
    // The size is fixed before the loop because the pushes below lengthen touched_: partners are
    // added, but not the partners of partners. Indexing also survives a reallocation, which
    // iterators would not. An id out of range is not expanded but stays in the list, so that a
    // later check can report it.
    const std::size_t listed = touched_.size();
    for (std::size_t i = from; i < listed; ++i)
        if (touched_[i] < w.proxies_.size())
            for (const PhysicsWorld::Contact& contact : w.proxies_[touched_[i]].contacts)
                touched_.push_back(contact.partner);
}

// The ids may repeat and may name proxies that do not exist. The free list, the totals and the
// carriers are not compared here, so a disagreement there shows up at the next full pass.
void PhysicsValidator::ValidateProxies(std::span<const std::uint32_t> ids) const {
    CheckLists();
    const PhysicsWorld& w = physics_;
    std::vector<std::uint32_t> checked(ids.begin(), ids.end());
    for (const std::uint32_t id : ids)
        if (id < w.proxies_.size())
            for (const PhysicsWorld::Contact& contact : w.proxies_[id].contacts)
                checked.push_back(contact.partner);
    // With ids 5, 2, 5 and proxy 2 paired with 9, the copy holds 5, 2, 5, 9 and shrinks to 2, 5,
    // 9, so a shared partner is checked once.
    std::sort(checked.begin(), checked.end());
    checked.erase(std::unique(checked.begin(), checked.end()), checked.end());
    for (const std::uint32_t id : checked)
        CheckProxy(id);
    CheckStepLeftovers();
}

void PhysicsValidator::CheckProxy(std::uint32_t id) const {
    if (id >= physics_.proxies_.size())
        Fail("a proxy that does not exist is named", id);
    CheckProxyState(id);
    CheckPairsOf(id);
    // The returned entry count is dropped: it means something only when summed over all proxies.
    CheckCellsOf(id);
}

void PhysicsValidator::Fail(std::string_view invariant) const {
    throw std::logic_error(std::string(kPrefix) + std::string(invariant));
}

// Only the handle is asked: a parked or free proxy's collider may be gone.
void PhysicsValidator::Fail(std::string_view invariant, std::uint32_t proxy) const {
    std::string message =
        std::string(kPrefix) + std::string(invariant) + ": proxy " + std::to_string(proxy);
    // An id out of range reaches this method from the checks themselves, so it must be tested
    // before the proxy is looked up for its scene path.
    if (proxy < physics_.proxies_.size()) {
        const Collider* collider = physics_.proxies_[proxy].handle.get();
        message += collider ? " (" + collider->gameObject().ScenePath() + ")"
                            : std::string(" (no live collider)");
    }
    throw std::logic_error(message);
}

// Each proxy is exactly one of tracked, parked or free, and a tracked one is its collider's.
void PhysicsValidator::CheckProxyState(std::uint32_t id) const {
    const PhysicsWorld& w = physics_;
    const PhysicsWorld::Proxy& proxy = w.proxies_[id];
    if (proxy.inUse && proxy.parked)
        Fail("a proxy is both tracked and parked", id);
    if (!proxy.inUse && proxy.dirty)
        Fail("a proxy that is not tracked is marked dirty", id);
    if (!proxy.inUse && proxy.movingSlot >= 0)
        Fail("a proxy that is not tracked is listed as moving", id);
    if (!proxy.inUse && !proxy.contacts.empty())
        Fail("a proxy that is not tracked keeps pairs", id);
    // Remembered partners have two lawful states: the proxy is parked, or it is tracked again and
    // still dirty. A proxy that lost its dirty flag must have given them up.
    if (proxy.remembers && !proxy.parked && !(proxy.inUse && proxy.dirty))
        Fail("a proxy remembers pairs but is neither parked nor re-armed this step", id);
    // Widened before the addition so that the sum cannot wrap in a narrower type. A first index of
    // 10 and a count of 5 need at least 15 remembered entries; exactly 15 passes.
    if (proxy.remembers &&
        std::size_t{proxy.rememberedFirst} + proxy.rememberedCount > w.remembered_.size())
        Fail("a proxy's remembered partners run past the remembered list", id);
    if (w.processedSteps_[id] > w.step_)
        Fail("a proxy was processed in a step still to come", id);
    // A negative slot means not listed as moving. This checks from proxy to list, and CheckLists
    // checks from list to proxy; together they rule out stale slots and duplicate entries.
    if (const std::int32_t slot = proxy.movingSlot;
        slot >= 0 && (static_cast<std::size_t>(slot) >= w.moving_.size() ||
                      w.moving_[static_cast<std::size_t>(slot)] != id))
        Fail("a moving proxy is not at its slot in the moving list", id);
    // dirtySlot is looked at only while the proxy is dirty, so its value otherwise does not
    // matter.
    if (proxy.dirty && (proxy.dirtySlot >= w.dirty_.size() || w.dirty_[proxy.dirtySlot] != id))
        Fail("a dirty proxy is not at its slot in the dirty list", id);
    // Recomputed from the bounds, because CheckCellsOf relies on the stored range to know where to
    // look.
    if ((proxy.inUse || proxy.parked) && proxy.cells != w.grid_.RangeOf(proxy.bounds))
        Fail("a proxy's cells are not those of its bounds", id);
    // A dead collider is acceptable here, since a parked proxy may outlive it. A live one must be
    // the same object, hold no tracked proxy and name this id in parkedProxy_.
    if (proxy.parked) {
        // Still alive, it was switched off and left this proxy for its re-arm.
        if (const Collider* collider = proxy.handle.get();
            collider &&
            (collider != proxy.collider || collider->isTracked() || collider->parkedProxy_ != id))
            Fail("a parked proxy's collider does not point back at it", id);
        return;
    }
    if (!proxy.inUse)
        return;
    // The handle is asked before anything is read through the collider, as the raw pointer alone
    // cannot tell whether its object still exists.
    const Collider* collider = proxy.handle.get();
    if (!collider || collider != proxy.collider)
        Fail("a tracked proxy's collider was destroyed or replaced", id);
    if (collider->proxy_ != id)
        Fail("a tracked proxy's collider points at another proxy", id);
    if (proxy.object != &collider->gameObject())
        Fail("a tracked proxy names another object than its collider's", id);
    if (proxy.isTrigger != collider->isTrigger())
        Fail("a tracked proxy's trigger flag differs from its collider's", id);
    if (w.stamps_[id].contactTag != collider->contactTag())
        Fail("a tracked proxy's contact tag differs from its collider's", id);
    // Having a carrying body and being in the moving list must go together: either one without the
    // other fails.
    if (proxy.body.IsNone() != (proxy.movingSlot < 0))
        Fail("a tracked proxy's moving slot disagrees with its carrying body", id);
}

// A pair is one contact on each side, between two tracked proxies.
void PhysicsValidator::CheckPairsOf(std::uint32_t id) const {
    const PhysicsWorld& w = physics_;
    const PhysicsWorld::Proxy& proxy = w.proxies_[id];
    for (std::size_t i = 0; i < proxy.contacts.size(); ++i) {
        const PhysicsWorld::Contact& contact = proxy.contacts[i];
        // The range is tested before the partner is used as an index below.
        if (contact.partner >= w.proxies_.size() || contact.partner == id)
            Fail("a pair names no other proxy", id);
        if (contact.confirmedStep > w.step_)
            Fail("a pair was confirmed in a step still to come", id);
        const PhysicsWorld::Proxy& partner = w.proxies_[contact.partner];
        if (!partner.inUse)
            Fail("a pair's partner is not tracked", id);
        // Only earlier contacts are searched, so a contact is not matched with itself; the work
        // grows with the square of the proxy's contacts.
        if (std::any_of(proxy.contacts.begin(), proxy.contacts.begin() + i,
                        [&contact](const PhysicsWorld::Contact& earlier) {
                            return earlier.partner == contact.partner;
                        }))
            Fail("a pair is listed twice on one side", id);
        // No entry pointing back means a pair recorded or removed on one side alone; two or more
        // mean a duplicate on the partner's side.
        const auto backs =
            std::count_if(partner.contacts.begin(), partner.contacts.end(),
                          [id](const PhysicsWorld::Contact& other) { return other.partner == id; });
        if (backs != 1)
            Fail("a pair is not recorded once on its partner's side (partner " +
                     std::to_string(contact.partner) + ")",
                 id);
    }
}

// A tracked or parked proxy sits in exactly the cells its range covers, in its layer, as the
// grid's placement rules put it; a free one in none of the cells it last covered.
std::size_t PhysicsValidator::CheckCellsOf(std::uint32_t id) const {
    // Returns how many grid entries the proxy should have, for CheckTotals to sum; a free proxy
    // counts for none. The stored range decides among three placements: the shared large list, one
    // low-corner cell, or one entry in each covered cell.
    const PhysicsWorld& w = physics_;
    const UniformGrid& grid = w.grid_;
    const PhysicsWorld::Proxy& proxy = w.proxies_[id];
    const bool placed = proxy.inUse || proxy.parked;
    const UniformGrid::CellRange& range = proxy.cells;
    if (range.IsEmpty())
        return 0;
    // For a placed proxy the cell must hold exactly one matching entry; for a free one a missing
    // chunk is fine and an entry is the failure.
    const auto checkCell = [&](const UniformGrid::Cell* cell, bool spread) {
        if (!cell) {
            if (placed)
                Fail("a proxy is missing from a grid cell its bounds cover (no chunk)", id);
            return;
        }
        const UniformGrid::Entry* found = nullptr;
        for (const UniformGrid::Entry& entry : *cell) {
            if (entry.id != id)
                continue;
            if (!placed)
                Fail("a free proxy is still in a grid cell", id);
            if (found)
                Fail("a proxy is listed twice in one grid cell", id);
            found = &entry;
        }
        if (!placed)
            return;
        if (!found)
            Fail("a proxy is missing from a grid cell its bounds cover", id);
        // A moving proxy's entry holds infinite limits in place of its bounds, and two of the four
        // are sampled. Otherwise the floats must be equal exactly, without tolerance.
        const bool boundsMatch =
            proxy.movingSlot >= 0
                ? std::isinf(found->minX) && std::isinf(found->maxZ)
                : found->minX == proxy.bounds.min.x && found->minZ == proxy.bounds.min.z &&
                      found->maxX == proxy.bounds.max.x && found->maxZ == proxy.bounds.max.z;
        if (!boundsMatch)
            Fail("a proxy's grid entry holds other bounds than the proxy", id);
        if (found->kinds != PhysicsWorld::KindsOf(proxy))
            Fail("a proxy's grid entry holds another kind than the proxy", id);
        if (found->layerBit != UniformGrid::LayerBitOf(proxy.layer))
            Fail("a proxy's grid entry holds another layer than the proxy", id);
        if (found->spread != spread)
            Fail("a proxy's grid entry is wrongly marked as spread over cells", id);
    };
    if (UniformGrid::IsLarge(range)) {
        checkCell(&grid.large_, false);
        return placed ? 1 : 0;
    }
    const std::uint8_t layerBit = UniformGrid::LayerBitOf(proxy.layer);
    const auto cellAt = [&](int x, int z) -> const UniformGrid::Cell* {
        // The right shift rounds towards negative infinity, so negative cells get chunks of their
        // own: with a shift of 3, cell -1 falls in chunk -1, where division by 8 would give 0.
        const UniformGrid::Chunk* chunk =
            grid.FindChunk(x >> UniformGrid::kChunkShift, z >> UniformGrid::kChunkShift, layerBit);
        return chunk ? &chunk->cells[UniformGrid::SlotInChunk(x, z)] : nullptr;
    };
    if (UniformGrid::KeptInLowCorner(range, proxy.movingSlot >= 0)) {
        // One entry stands for the whole range, so the layer's reach must be at least the range's
        // extent: cells 4 to 6 in x need a reachX_ of 2 or more. A larger reach passes.
        if (placed && (grid.reachX_[layerBit] < range.maxX - range.minX ||
                       grid.reachZ_[layerBit] < range.maxZ - range.minZ))
            Fail("a proxy kept in its low corner reaches past its layer's reach", id);
        checkCell(cellAt(range.minX, range.minZ), false);
        return placed ? 1 : 0;
    }
    // Both ends are included: x from 2 to 3 and z from 5 to 7 makes six cells, each with an entry
    // marked as spread.
    for (int x = range.minX; x <= range.maxX; ++x)
        for (int z = range.minZ; z <= range.maxZ; ++z)
            checkCell(cellAt(x, z), true);
    return placed ? static_cast<std::size_t>(range.CellCount()) : 0;
}

// Each list entry is the slot its proxy names; the parked list may still name re-armed ones.
void PhysicsValidator::CheckLists() const {
    const PhysicsWorld& w = physics_;
    if (w.processedSteps_.size() != w.proxies_.size() || w.stamps_.size() != w.proxies_.size())
        Fail("per-proxy arrays differ in length from the proxies");
    // A proxy names a single slot, so an id listed twice fails at one of its two places.
    for (std::size_t slot = 0; slot < w.moving_.size(); ++slot) {
        const std::uint32_t id = w.moving_[slot];
        if (id >= w.proxies_.size())
            Fail("the moving list names a proxy that does not exist", id);
        if (!w.proxies_[id].inUse || w.proxies_[id].movingSlot != static_cast<std::int32_t>(slot))
            Fail("a moving list entry is not the slot its proxy names", id);
    }
    // A blanked entry keeps its place, leaving the slots of the entries after it valid; the
    // world's own count of blanks must agree.
    std::size_t blanked = 0;
    for (std::size_t slot = 0; slot < w.dirty_.size(); ++slot) {
        const std::uint32_t id = w.dirty_[slot];
        if (id == PhysicsWorld::kNoDirtyEntry) {
            ++blanked;
            continue;
        }
        if (id >= w.proxies_.size())
            Fail("the dirty list names a proxy that does not exist", id);
        if (!w.proxies_[id].dirty || w.proxies_[id].dirtySlot != slot)
            Fail("a dirty list entry is not the slot its proxy names", id);
    }
    if (blanked != w.blankedDirty_)
        Fail("the dirty list has " + std::to_string(blanked) + " blanked entries but counts " +
             std::to_string(w.blankedDirty_));
    // The list may repeat an id or name a proxy no longer parked, so distinct parked ids are
    // counted. For 7, 3, 7, 9 with 9 re-armed, the filter leaves 7, 3, 7 and the count is 2.
    std::vector<std::uint32_t> parked;
    for (const std::uint32_t id : w.parked_) {
        if (id >= w.proxies_.size())
            Fail("the parked list names a proxy that does not exist", id);
        if (w.proxies_[id].parked)
            parked.push_back(id);
    }
    std::sort(parked.begin(), parked.end());
    const auto distinct =
        static_cast<std::size_t>(std::unique(parked.begin(), parked.end()) - parked.begin());
    if (distinct != w.parkedCount_)
        Fail("the parked count is " + std::to_string(w.parkedCount_) +
             " but the parked list holds " + std::to_string(distinct) + " parked proxies");
}

void PhysicsValidator::CheckFreeList() const {
    const PhysicsWorld& w = physics_;
    std::vector<bool> seen(w.proxies_.size(), false);
    for (const std::uint32_t id : w.freeProxies_) {
        if (id >= w.proxies_.size())
            Fail("the free list names a proxy that does not exist", id);
        // An id listed twice could be handed out to two colliders.
        if (seen[id])
            Fail("the free list names a proxy twice", id);
        seen[id] = true;
        const PhysicsWorld::Proxy& proxy = w.proxies_[id];
        if (proxy.inUse || proxy.parked || proxy.remembers)
            Fail("a free proxy is still tracked, parked or remembering", id);
    }
    // Counts from the proxies where CheckLists counts from the parked list. Both must equal
    // parkedCount_, so a parked proxy absent from the list is found too.
    std::size_t parked = 0;
    for (std::uint32_t id = 0; id < w.proxies_.size(); ++id) {
        parked += w.proxies_[id].parked ? 1 : 0;
        if (!w.proxies_[id].inUse && !w.proxies_[id].parked && !seen[id])
            Fail("a proxy neither tracked nor parked is missing from the free list", id);
    }
    if (parked != w.parkedCount_)
        Fail("the parked count is " + std::to_string(w.parkedCount_) + " but " +
             std::to_string(parked) + " proxies are parked");
}

// Counts kept apart from the proxies; and nothing in the grid but what the proxies account for.
void PhysicsValidator::CheckTotals(std::size_t gridEntries) const {
    const PhysicsWorld& w = physics_;
    std::size_t contacts = 0;
    for (const PhysicsWorld::Proxy& proxy : w.proxies_)
        contacts += proxy.contacts.size();
    // Three pairs make six contacts, one on each side of each pair.
    if (contacts != 2 * w.pairCount_)
        Fail("the pair count is " + std::to_string(w.pairCount_) + " but the proxies list " +
             std::to_string(contacts) + " contacts");
    const UniformGrid& grid = w.grid_;
    // CheckCellsOf looks only where a proxy's range points, so an entry left in some other cell is
    // caught by this total alone.
    std::size_t entries = grid.large_.size();
    for (const std::unique_ptr<UniformGrid::Chunk>& chunk : grid.chunks_)
        for (const UniformGrid::Cell& cell : chunk->cells)
            entries += cell.size();
    if (entries == gridEntries)
        return;
    // Name a culprit if one is plain: an entry of a proxy that is not placed.
    for (const std::unique_ptr<UniformGrid::Chunk>& chunk : grid.chunks_)
        for (const UniformGrid::Cell& cell : chunk->cells)
            for (const UniformGrid::Entry& entry : cell)
                if (entry.id >= w.proxies_.size() ||
                    (!w.proxies_[entry.id].inUse && !w.proxies_[entry.id].parked))
                    Fail("a free proxy is still in a grid cell", entry.id);
    Fail("the grid holds " + std::to_string(entries) + " entries but the proxies account for " +
         std::to_string(gridEntries));
}

// Every object counted as a carrier has that many tracked bodies (rigidbodies and controllers).
void PhysicsValidator::CheckCarriers() const {
    const PhysicsWorld& w = physics_;
    std::unordered_map<const GameObject*, int> carriers;
    std::unordered_set<const Rigidbody*> bodies;
    for (const PhysicsWorld::BodyEntry& entry : w.bodies_) {
        // Liveness is asked by id first; the body pointer is followed only if that holds.
        if (!ObjectRegistry::IsAlive(entry.id) || !entry.body->isTracked())
            Fail("a listed rigidbody was destroyed or switched off without leaving the list");
        if (!bodies.insert(entry.body).second)
            Fail("a rigidbody is listed twice: " + entry.body->gameObject().ScenePath());
        ++carriers[&entry.body->gameObject()];
    }
    // An object with a rigidbody and a tracked character controller counts 2, as both add to the
    // same entry.
    for (std::uint32_t id = 0; id < w.proxies_.size(); ++id)
        if (const PhysicsWorld::Proxy& proxy = w.proxies_[id];
            proxy.inUse && proxy.collider->isBody())
            ++carriers[proxy.object];
    // Equal sizes here, with each recounted object found below, prove that the two maps name the
    // same objects.
    if (carriers.size() != w.carriers_.size())
        Fail("the carriers count " + std::to_string(w.carriers_.size()) + " objects but " +
             std::to_string(carriers.size()) + " have tracked bodies");
    for (const auto& [object, count] : carriers) {
        const auto found = w.carriers_.find(object);
        if (found == w.carriers_.end() || found->second != count)
            Fail("a carrier's count differs from its tracked bodies: " + object->ScenePath());
        // The test runs one way: a carrier's bit must be set, but a set bit without a carrier
        // passes.
        if (!(w.carrierFilter_ & CarrierBitOf(object)))
            Fail("a carrier's bit is missing from the carrier filter: " + object->ScenePath());
    }
}

// What a step makes and delivers is gone by its end.
void PhysicsValidator::CheckStepLeftovers() const {
    // These must hold whenever a check runs, so the checks belong after delivery and not inside a
    // contact report.
    const PhysicsWorld& w = physics_;
    if (!w.reports_.empty() || !w.contactPoints_.empty())
        Fail("reports are left undelivered after the step");
    if (w.delivering_ || w.deliveringOther_)
        Fail("a report is still marked as being delivered");
}

}  // namespace hexisle
