// The physics step: body integration, re-binning of moving colliders, trigger pairs and reports.
#include "platform/physics/physics_world.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "platform/core/log.hpp"
#include "platform/physics/carrier_filter.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/collision.hpp"
#include "platform/physics/contact.hpp"
#include "platform/physics/overlap.hpp"
#include "platform/physics/physics_validator.hpp"
#include "platform/physics/rigidbody.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {
// Leaves the exact test the last word on pairs that only just touch.
constexpr float kBoundsRejectSlack = 1e-4f;

// A tiled neighbour's bounds often meet a sphere's bounds while the sphere passes its corner:
// the nearest point of the bounds settles those without the exact test.
bool SphereMissesBounds(const Shape& shape, const Aabb& bounds) noexcept {
    const auto* sphere = std::get_if<SphereShape>(&shape);
    if (!sphere)
        return false;
    const glm::vec3 offset = sphere->center - glm::clamp(sphere->center, bounds.min, bounds.max);
    const float reach = sphere->radius * (1.f + kBoundsRejectSlack) + kBoundsRejectSlack;
    return glm::dot(offset, offset) > reach * reach;
}
enum class QuickAnswer { kMiss, kOverlap, kUnsure };

// The prism lies between its inscribed and circumscribed cylinders: a sphere clear of the outer
// one misses it, and one that reaches well into the inner one overlaps it. That settles almost
// every pair of a hex island (neighbours overlap, the ring beyond misses) without the exact
// distance; the slack leaves the pairs that only just touch to the exact test.
QuickAnswer SphereAgainstPrism(const SphereShape& sphere, const HexPrismShape& prism) noexcept {
    constexpr float kApothemPerCircumradius = 0.8660254f;
    const glm::vec3 offset = sphere.center - prism.center;
    const glm::vec3 axis = prism.axes[1];
    const float along = glm::dot(offset, axis);
    const glm::vec3 across = offset - axis * along;
    const float acrossSquared = glm::dot(across, across);
    const float beyondEnds = std::abs(along) - prism.halfHeight;
    const float reach = sphere.radius * (1.f + kBoundsRejectSlack) + kBoundsRejectSlack;
    const float outer = prism.circumradius + reach;
    if (acrossSquared > outer * outer || beyondEnds > reach)
        return QuickAnswer::kMiss;
    const float sure = sphere.radius * (1.f - kBoundsRejectSlack) - kBoundsRejectSlack;
    if (sure <= 0.f)
        return QuickAnswer::kUnsure;
    const float acrossGap =
        std::max(0.f, std::sqrt(acrossSquared) - prism.circumradius * kApothemPerCircumradius);
    const float endGap = std::max(0.f, beyondEnds);
    return acrossGap * acrossGap + endGap * endGap < sure * sure ? QuickAnswer::kOverlap
                                                                 : QuickAnswer::kUnsure;
}

QuickAnswer QuickOverlap(const Shape& a, const Shape& b) noexcept {
    if (const auto* sphere = std::get_if<SphereShape>(&a))
        if (const auto* prism = std::get_if<HexPrismShape>(&b))
            return SphereAgainstPrism(*sphere, *prism);
    if (const auto* sphere = std::get_if<SphereShape>(&b))
        if (const auto* prism = std::get_if<HexPrismShape>(&a))
            return SphereAgainstPrism(*sphere, *prism);
    return QuickAnswer::kUnsure;
}
}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : WorldSystem(world) {}

PhysicsWorld::~PhysicsWorld() {
    // Objects go before systems, so colliders are left only when another physics replaces this
    // one. Leave nothing pointing at us.
    if (const std::size_t left = trackedColliderCount(); left > 0)
        Log::Warning("PhysicsWorld replaced while " + std::to_string(left) +
                     " colliders were tracked; they touch nothing until re-enabled");
    for (Proxy& proxy : proxies_)
        if (proxy.inUse)
            proxy.collider->proxy_ = Collider::kNoProxy;
    for (BodyEntry& entry : bodies_)
        if (ObjectRegistry::IsAlive(entry.id))
            entry.body->tracked_ = false;
}

std::size_t PhysicsWorld::trackedColliderCount() const noexcept {
    return proxies_.size() - freeProxies_.size() - parkedCount_;
}

// --- registration

bool PhysicsWorld::ReclaimParked(const Collider& collider) const noexcept {
    const std::uint32_t id = collider.parkedProxy_;
    return id < proxies_.size() && proxies_[id].parked && proxies_[id].collider == &collider;
}

std::uint32_t PhysicsWorld::TakeProxy() {
    if (!freeProxies_.empty()) {
        const std::uint32_t id = freeProxies_.back();
        freeProxies_.pop_back();
        return id;
    }
    const auto id = static_cast<std::uint32_t>(proxies_.size());
    proxies_.emplace_back();
    processedSteps_.push_back(0);
    stamps_.emplace_back();
    return id;
}

void PhysicsWorld::Register(Collider& collider) {
    if (collider.isTracked())
        return;
    const bool reclaimed = ReclaimParked(collider);
    const std::uint32_t id = reclaimed ? collider.parkedProxy_ : TakeProxy();
    collider.parkedProxy_ = Collider::kNoProxy;
    Proxy& proxy = proxies_[id];
    // What the kept grid entry was made from.
    const UniformGrid::CellRange parkedCells = proxy.cells;
    const Aabb parkedBounds = proxy.bounds;
    const UniformGrid::Kinds parkedKinds = KindsOf(proxy);
    const std::int32_t parkedLayer = proxy.layer;
    const Shape parkedShape = proxy.shape;
    if (reclaimed) {
        proxy.parked = false;
        --parkedCount_;
    }
    proxy.collider = &collider;
    proxy.handle = collider;
    proxy.object = &collider.gameObject();
    proxy.isTrigger = collider.isTrigger();
    proxy.inUse = true;
    processedSteps_[id] = 0;
    stamps_[id].contactTag = collider.contactTag_;
    collider.proxy_ = id;
    if (collider.isBody())
        AddCarrier(collider.gameObject());
    ClassifyCarrier(id);
    ReadProxy(id);
    const bool entryStands =
        reclaimed && proxy.movingSlot < 0 && proxy.cells == parkedCells &&
        KindsOf(proxy) == parkedKinds && proxy.layer == parkedLayer &&
        proxy.bounds.min.x == parkedBounds.min.x && proxy.bounds.min.z == parkedBounds.min.z &&
        proxy.bounds.max.x == parkedBounds.max.x && proxy.bounds.max.z == parkedBounds.max.z;
    if (!entryStands) {
        if (reclaimed)
            grid_.Remove(id, parkedCells, false, parkedLayer);
        grid_.Insert(id, proxy.cells, proxy.bounds, proxy.movingSlot >= 0, KindsOf(proxy),
                     proxy.layer);
    }
    // Back as it was switched off: for its partners nothing happened.
    if (!entryStands || !(proxy.shape == parkedShape)) {
        proxy.remembers = false;
        if (reclaimed)
            NoteLayerChange(parkedLayer);
        NoteLayerChange(proxy.layer);
    }
    MarkDirty(id);
    if (collider.isBody())
        ReclassifyUnder(collider.gameObject());
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.isTracked())
        return;
    const std::uint32_t id = collider.proxy_;
    Proxy& proxy = proxies_[id];
    const bool parks = proxy.movingSlot < 0 && !collider.isBody();
    // Pairs found since its last change are complete; one back unchanged before the step still
    // has those it remembered when first switched off.
    if (parks && !proxy.dirty && !proxy.remembers)
        RememberPairs(id);
    DropPairs(id);
    if (proxy.dirty) {
        dirty_[proxy.dirtySlot] = kNoDirtyEntry;
        ++blankedDirty_;
    }
    collider.proxy_ = Collider::kNoProxy;
    if (parks) {
        collider.parkedProxy_ = id;
        Park(id);
        return;
    }
    NoteLayerChange(proxy.layer);
    grid_.Remove(id, proxy.cells, proxy.movingSlot >= 0, proxy.layer);
    if (proxy.movingSlot >= 0) {
        const auto slot = static_cast<std::size_t>(proxy.movingSlot);
        moving_[slot] = moving_.back();
        proxies_[moving_[slot]].movingSlot = static_cast<std::int32_t>(slot);
        moving_.pop_back();
    }
    FreeProxy(id);
    if (collider.isBody()) {
        RemoveCarrier(collider.gameObject());
        ReclassifyUnder(collider.gameObject());
    }
}

// A freed proxy is cold by the time it is freed: the flags share one line, and the rest is
// written by the Register that takes it.
void PhysicsWorld::FreeProxy(std::uint32_t id) noexcept {
    Proxy& proxy = proxies_[id];
    proxy.inUse = false;
    proxy.dirty = false;
    proxy.parked = false;
    proxy.remembers = false;
    proxy.movingSlot = -1;
    freeProxies_.push_back(id);
}

// Out of every query until re-armed; its pairs are already dropped.
void PhysicsWorld::Park(std::uint32_t id) {
    Proxy& proxy = proxies_[id];
    proxy.inUse = false;
    proxy.dirty = false;
    proxy.parked = true;
    parked_.push_back(id);
    ++parkedCount_;
}

// Its partners (moving ones too: they are skipped when restored) in the order it met them.
void PhysicsWorld::RememberPairs(std::uint32_t id) {
    Proxy& proxy = proxies_[id];
    proxy.rememberedFirst = static_cast<std::uint32_t>(remembered_.size());
    proxy.rememberedCount = static_cast<std::uint32_t>(proxy.contacts.size());
    for (const Contact& contact : proxy.contacts)
        remembered_.push_back(contact.partner);
    proxy.remembers = true;
}

// Those not re-armed since they were switched off leave the grid for good.
void PhysicsWorld::ReleaseParked() {
    // All of them back already, as after the game's re-arms: nothing to read.
    if (parkedCount_ == 0) {
        parked_.clear();
        return;
    }
    for (const std::uint32_t id : parked_) {
        Proxy& proxy = proxies_[id];
        if (!proxy.parked)
            continue;
        NoteLayerChange(proxy.layer);
        grid_.Remove(id, proxy.cells, false, proxy.layer);
        FreeProxy(id);
    }
    parked_.clear();
    parkedCount_ = 0;
}

void PhysicsWorld::Refresh(Collider& collider) {
    if (!collider.isTracked())
        return;
    const std::uint32_t id = collider.proxy_;
    NoteLayerChange(proxies_[id].layer);
    grid_.Remove(id, proxies_[id].cells, proxies_[id].movingSlot >= 0, proxies_[id].layer);
    ClassifyCarrier(id);
    ReadProxy(id);
    Proxy& proxy = proxies_[id];
    proxy.remembers = false;
    NoteLayerChange(proxy.layer);
    grid_.Insert(id, proxy.cells, proxy.bounds, proxy.movingSlot >= 0, KindsOf(proxy), proxy.layer);
    if (!proxy.dirty)
        MarkDirty(id);
}

void PhysicsWorld::KeepContactTag(const Collider& collider) noexcept {
    stamps_[collider.proxy_].contactTag = collider.contactTag_;
}

void PhysicsWorld::MarkDirty(std::uint32_t id) {
    Proxy& proxy = proxies_[id];
    proxy.dirty = true;
    proxy.dirtySlot = static_cast<std::uint32_t>(dirty_.size());
    dirty_.push_back(id);
}

void PhysicsWorld::RegisterBody(Rigidbody& body) {
    if (body.tracked_)
        return;
    body.tracked_ = true;
    bodies_.push_back({&body, body.id()});
    AddCarrier(body.gameObject());
    ReclassifyUnder(body.gameObject());
}

void PhysicsWorld::UnregisterBody(Rigidbody& body) {
    if (!body.tracked_)
        return;
    body.tracked_ = false;
    std::erase_if(bodies_, [&](const BodyEntry& entry) { return entry.body == &body; });
    RemoveCarrier(body.gameObject());
    ReclassifyUnder(body.gameObject());
}

void PhysicsWorld::AddCarrier(const GameObject& object) {
    ++carriers_[&object];
    carrierFilter_ |= CarrierBitOf(&object);
}

void PhysicsWorld::RemoveCarrier(const GameObject& object) {
    const auto found = carriers_.find(&object);
    if (found == carriers_.end() || --found->second > 0)
        return;
    carriers_.erase(found);
    carrierFilter_ = 0;
    for (const auto& [carrier, count] : carriers_)
        carrierFilter_ |= CarrierBitOf(carrier);
}

void PhysicsWorld::ReclassifyUnder(GameObject& root) {
    for (Collider* collider : root.GetComponentsInChildren<Collider>())
        if (collider->isTracked())
            Refresh(*collider);
}

// The nearest object, from the collider's own up, that has a tracked body.
void PhysicsWorld::ClassifyCarrier(std::uint32_t id) {
    Proxy& proxy = proxies_[id];
    ObjectId carrier{};
    if (proxy.collider->isBody()) {
        carrier = proxy.object->id();
    } else if (!carriers_.empty()) {
        for (const Transform* t = &proxy.collider->transform(); t && carrier.IsNone();
             t = t->parent())
            if ((carrierFilter_ & CarrierBitOf(&t->gameObject())) &&
                carriers_.contains(&t->gameObject()))
                carrier = t->gameObject().id();
    }
    proxy.body = carrier;
    const bool moves = !carrier.IsNone();
    if (moves && proxy.movingSlot < 0) {
        proxy.movingSlot = static_cast<std::int32_t>(moving_.size());
        moving_.push_back(id);
    } else if (!moves && proxy.movingSlot >= 0) {
        const auto slot = static_cast<std::size_t>(proxy.movingSlot);
        moving_[slot] = moving_.back();
        proxies_[moving_[slot]].movingSlot = static_cast<std::int32_t>(slot);
        moving_.pop_back();
        proxy.movingSlot = -1;
    }
}

void PhysicsWorld::ReadProxy(std::uint32_t id) {
    Proxy& proxy = proxies_[id];
    proxy.layer = proxy.object->layer();
    proxy.shape = proxy.collider->ShapeFor(ReadPose(proxy.collider->transform()));
    proxy.bounds = BoundsOf(proxy.shape);
    // So that the grid finds what a carried solid is about to touch.
    if (!proxy.isTrigger && !proxy.body.IsNone())
        proxy.bounds = proxy.bounds.Expanded(kContactOffset);
    proxy.cells = grid_.RangeOf(proxy.bounds);
    if (proxy.cells.IsEmpty())
        Log::Warning("Collider has a position or size that is not finite; it touches nothing",
                     proxy.collider);
}

void PhysicsWorld::SetCellSize(float cellSize) {
    UniformGrid grid(cellSize);
    ReleaseParked();
    grid_ = std::move(grid);
    for (std::uint32_t id = 0; id < proxies_.size(); ++id) {
        Proxy& proxy = proxies_[id];
        if (!proxy.inUse)
            continue;
        proxy.cells = grid_.RangeOf(proxy.bounds);
        grid_.Insert(id, proxy.cells, proxy.bounds, proxy.movingSlot >= 0, KindsOf(proxy),
                     proxy.layer);
    }
}

void PhysicsWorld::SyncTransforms() {
    for (std::uint32_t id = 0; id < proxies_.size(); ++id)
        if (proxies_[id].inUse)
            Refresh(*proxies_[id].collider);
}

// --- the step

void PhysicsWorld::FixedStep(float stepSeconds) {
#ifndef NDEBUG
    PhysicsValidator validator(*this);
    validator.NoteStepStart();
#endif
    IntegrateBodies(stepSeconds);
    SyncMoving();
    FindPairs();
    DeliverReports();
#ifndef NDEBUG
    validator.ValidateStep();
#endif
}

void PhysicsWorld::IntegrateBodies(float stepSeconds) {
    for (const BodyEntry& entry : bodies_) {
        Rigidbody& body = *entry.body;
        if (body.useGravity_)
            body.velocity_ += gravity_ * stepSeconds;
        if (body.velocity_ != glm::vec3(0.f))
            body.transform().Translate(body.velocity_ * stepSeconds);
    }
}

void PhysicsWorld::SyncMoving() {
    for (const std::uint32_t id : moving_) {
        const UniformGrid::CellRange before = proxies_[id].cells;
        const std::int32_t layerBefore = proxies_[id].layer;
        ReadProxy(id);
        const Proxy& proxy = proxies_[id];
        // Each layer has cells of its own: a new layer moves the entries too.
        if (proxy.cells != before || proxy.layer != layerBefore) {
            grid_.Remove(id, before, true, layerBefore);
            grid_.Insert(id, proxy.cells, proxy.bounds, true, KindsOf(proxy), proxy.layer);
        }
    }
}

void PhysicsWorld::FindPairs() {
    ReleaseParked();
    if (++step_ == 0) {
        std::fill(processedSteps_.begin(), processedSteps_.end(), 0u);
        for (Proxy& proxy : proxies_)
            for (Contact& contact : proxy.contacts)
                contact.confirmedStep = 0;
        step_ = 1;
    }
    // Room for a full inline list of new pairs for each collider that searches: a start-up's
    // tens of thousands of enters are then written once, without the copies of growth (pages
    // reserved and never written cost nothing).
    reports_.reserve(reports_.size() + (moving_.size() + dirty_.size()) * kInlineContacts);
    // As in a first step, when every tracked collider searches, those that stay put and are
    // solid are found by their partners (which are triggers or carried, and search too).
    const bool everyoneSearches = dirty_.size() - blankedDirty_ == trackedColliderCount();
    for (const std::uint32_t id : moving_)
        ProcessProxy(id);
    for (const std::uint32_t id : dirty_) {
        if (id == kNoDirtyEntry)
            continue;
        if (!everyoneSearches || !FoundByPartners(proxies_[id]))
            ProcessProxy(id);
        proxies_[id].dirty = false;
    }
    dirty_.clear();
    blankedDirty_ = 0;
    remembered_.clear();
    changedLayers_ = 0;
    stepLayersVersion_ = layers_.version();
}

// Left unprocessed, its pairs are the partners' to make, confirm or end. A partner that remembers
// its pairs searches all the same, as the collider's layer changed this step.
bool PhysicsWorld::FoundByPartners(const Proxy& proxy) const noexcept {
    const std::uint32_t bit = CollisionLayers::MaskOf(proxy.layer);
    const std::uint64_t noted = bit != 0 ? bit : std::uint64_t{1} << CollisionLayers::kCount;
    return KindsOf(proxy) == kSolidKind && !proxy.remembers && (changedLayers_ & noted) != 0;
}

void PhysicsWorld::NoteLayerChange(std::int32_t layer) noexcept {
    const std::uint32_t bit = CollisionLayers::MaskOf(layer);
    changedLayers_ |= bit != 0 ? bit : std::uint64_t{1} << CollisionLayers::kCount;
}

bool PhysicsWorld::PartnersMayDiffer(std::int32_t layer) const noexcept {
    const std::uint64_t met = std::uint64_t{~layers_.IgnoredLayersOf(layer)} |
                              std::uint64_t{1} << CollisionLayers::kCount;
    return (changedLayers_ & met) != 0 || layers_.version() != stepLayersVersion_;
}

UniformGrid::Kinds PhysicsWorld::KindsOf(const Proxy& proxy) noexcept {
    if (proxy.isTrigger)
        return kTriggerKind;
    return proxy.body.IsNone() ? kSolidKind : kCarriedSolidKind;
}

// Two solids that stay put never pair, so they need not even look at each other.
UniformGrid::Kinds PhysicsWorld::PartnerKindsOf(const Proxy& proxy) noexcept {
    return KindsOf(proxy) == kSolidKind ? kTriggerKind | kCarriedSolidKind : UniformGrid::kAnyKind;
}

bool PhysicsWorld::CanPair(const Proxy& a, const Proxy& b) const noexcept {
    const bool solid = !a.isTrigger && !b.isTrigger;
    if (solid && a.body.IsNone() && b.body.IsNone())
        return false;
    if (a.object == b.object || layers_.IsCollisionIgnored(a.layer, b.layer))
        return false;
    if (!a.body.IsNone() && a.body == b.body)
        return false;
    return !solid || HearsContacts(*a.object) || HearsContacts(*b.object);
}

bool PhysicsWorld::HearsContacts(const GameObject& object) noexcept {
    return object.hearsCollisions();
}

// Solids touch a little before they overlap: the carried side is grown by the contact offset.
bool PhysicsWorld::Touching(const Proxy& a, const Proxy& b) noexcept {
    if (a.isTrigger || b.isTrigger) {
        // A tile's sphere against the prisms around it is settled here, before the bounds.
        if (const QuickAnswer quick = QuickOverlap(a.shape, b.shape); quick != QuickAnswer::kUnsure)
            return quick == QuickAnswer::kOverlap;
        if (SphereMissesBounds(a.shape, b.bounds) || SphereMissesBounds(b.shape, a.bounds))
            return false;
        return Overlap(a.shape, b.shape);
    }
    if (a.body.IsNone())
        return Overlap(a.shape, Inflated(b.shape, kContactOffset));
    return Overlap(Inflated(a.shape, kContactOffset), b.shape);
}

// Tests the proxy against everything near it that was not itself processed this step (that
// one has tested the pair already), then ends its pairs that nobody confirmed.
void PhysicsWorld::ProcessProxy(std::uint32_t id) {
    if (processedSteps_[id] == step_)
        return;
    if (Proxy& rearmed = proxies_[id]; rearmed.remembers) {
        rearmed.remembers = false;
        if (!PartnersMayDiffer(rearmed.layer)) {
            RestorePairs(id);
            return;
        }
    }
    processedSteps_[id] = step_;
    const Proxy& self = proxies_[id];
    grid_.Query(
        self.cells, self.bounds,
        [&](std::uint32_t otherId) {
            if (otherId == id || processedSteps_[otherId] == step_)
                return;
            const Proxy& other = proxies_[otherId];
            if (!CanPair(self, other))
                return;
            if (!self.bounds.Overlaps(other.bounds) || !Touching(self, other))
                return;
            if (Contact* contact = FindContact(id, otherId)) {
                contact->confirmedStep = step_;
            } else {
                AddPair(id, otherId);
            }
        },
        {.kinds = PartnerKindsOf(self), .ignoredLayers = layers_.IgnoredLayersOf(self.layer)});
    // A partner processed earlier this step decided for the pair: it ended it or it stands.
    ContactList& contacts = proxies_[id].contacts;
    for (std::size_t i = 0; i < contacts.size();) {
        const Contact contact = contacts[i];
        if (contact.confirmedStep == step_ || processedSteps_[contact.partner] == step_) {
            ++i;
            continue;
        }
        RemoveContact(contact.partner, id);
        ++stamps_[id].pairEpoch;
        const auto [first, second] = std::minmax(id, contact.partner);
        reports_.push_back(MakeReport(false, first, second));
        contacts[i] = contacts.back();
        contacts.pop_back();
        --pairCount_;
    }
}

// The search would meet the same partners: each gets a fresh enter without one. It is left
// unmarked as processed, so that a partner searching later this step still tests the pair (a
// partner that remembers it, but has to search, would otherwise pass it by).
void PhysicsWorld::RestorePairs(std::uint32_t id) {
    const Proxy& self = proxies_[id];
    const std::uint32_t end = self.rememberedFirst + self.rememberedCount;
    for (std::uint32_t i = self.rememberedFirst; i < end; ++i) {
        const std::uint32_t partner = remembered_[i];
        // Moving partners searched for their pairs already, this one among them.
        if (!proxies_[partner].inUse || proxies_[partner].movingSlot >= 0)
            continue;
        // A partner processed earlier this step may have made the pair from its side.
        if (FindContact(id, partner) == nullptr)
            AddPair(id, partner);
    }
}

PhysicsWorld::Contact* PhysicsWorld::FindContact(std::uint32_t id, std::uint32_t partner) noexcept {
    for (Contact& contact : proxies_[id].contacts)
        if (contact.partner == partner)
            return &contact;
    return nullptr;
}

void PhysicsWorld::AddPair(std::uint32_t a, std::uint32_t b) {
    proxies_[a].contacts.push_back({b, step_});
    proxies_[b].contacts.push_back({a, step_});
    ++pairCount_;
    // Sides in registration order, so report order does not depend on which side moved.
    const auto [first, second] = std::minmax(a, b);
    Report& report = reports_.emplace_back(MakeReport(true, first, second));
    if (report.isCollision) {
        const ContactPoint contact = ContactBetween(proxies_[first].shape, proxies_[second].shape);
        report.contactPoint = static_cast<std::uint32_t>(contactPoints_.size());
        contactPoints_.push_back({contact.point, contact.normal});
    }
}

PhysicsWorld::Report PhysicsWorld::MakeReport(bool isEnter, std::uint32_t first,
                                              std::uint32_t second) const {
    const Proxy& firstProxy = proxies_[first];
    const Proxy& secondProxy = proxies_[second];
    const bool solid = !firstProxy.isTrigger && !secondProxy.isTrigger;
    return {.isEnter = isEnter,
            .isCollision = solid,
            .firstProxy = first,
            .secondProxy = second,
            .firstEpoch = stamps_[first].pairEpoch,
            .secondEpoch = stamps_[second].pairEpoch,
            .first = firstProxy.handle,
            .second = secondProxy.handle,
            .firstObject = firstProxy.object,
            .secondObject = secondProxy.object};
}

void PhysicsWorld::RemoveContact(std::uint32_t id, std::uint32_t partner) noexcept {
    ContactList& contacts = proxies_[id].contacts;
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        if (contacts[i].partner == partner) {
            contacts[i] = contacts.back();
            contacts.pop_back();
            ++stamps_[id].pairEpoch;
            return;
        }
    }
}

void PhysicsWorld::DropPairs(std::uint32_t id) {
    ContactList& contacts = proxies_[id].contacts;
    for (const Contact& contact : contacts)
        RemoveContact(contact.partner, id);
    pairCount_ -= contacts.size();
    contacts.clear();
    ++stamps_[id].pairEpoch;
}

// --- delivery

// A tile of the ground meets seven triggers, in reports far apart: its object is read once a pass.
bool PhysicsWorld::SideHears(std::uint32_t proxy, const GameObject& object,
                             const Report& report) noexcept {
    Stamp& stamp = stamps_[proxy];
    if (stamp.hearing >> kHearingBits != hearingPass_)
        stamp.hearing = hearingPass_ << kHearingBits |
                        (object.hearsTriggers() ? kHearsTriggers : 0) |
                        (object.hearsCollisions() ? kHearsCollisions : 0);
    return (stamp.hearing & (report.isCollision ? kHearsCollisions : kHearsTriggers)) != 0;
}

// Within a pass a proxy keeps its reported collider's object (a later one has no reports yet).
void PhysicsWorld::ForgetHearing() noexcept {
    hearingComponentEpoch_ = World::ComponentEpoch();
    if (++hearingPass_ < std::uint32_t{1} << (32 - kHearingBits))
        return;
    for (Stamp& stamp : stamps_)
        stamp.hearing = 0;
    hearingPass_ = 1;
}

void PhysicsWorld::DeliverReports() {
    if (reports_.empty())
        return;
    std::vector<Report> reports;
    reports.swap(reports_);
    std::vector<ContactPointEntry> points;
    points.swap(contactPoints_);
    ForgetHearing();
    for (std::size_t i = 0; i < reports.size(); ++i) {
        // Most objects in a report hear nothing (every tile of the ground): the object's own
        // count says so without reading its components, or calling out of the loop.
        const Report& report = reports[i];
        if (SideHears(report.firstProxy, *report.firstObject, report)) {
            Deliver(report, points, true);
            if (World::ComponentEpoch() != hearingComponentEpoch_)
                ForgetHearing();
        }
        if (SideHears(report.secondProxy, *report.secondObject, report)) {
            Deliver(report, points, false);
            if (World::ComponentEpoch() != hearingComponentEpoch_)
                ForgetHearing();
        }
    }
    reports.clear();
    points.clear();
    // Keep the capacity for the next step.
    if (reports_.empty())
        reports_.swap(reports);
    if (contactPoints_.empty())
        contactPoints_.swap(points);
}

// Pairs are only made during the step, so an enter's pair that is still listed is that pair.
bool PhysicsWorld::StillDeliverable(const Report& report) const {
    if (Untouched(report))
        return true;
    if (!report.first || !report.second)
        return false;
    if (!report.isEnter)
        return true;
    // Both sides list the pair: search the shorter list.
    const ContactList& firstContacts = proxies_[report.firstProxy].contacts;
    const ContactList& secondContacts = proxies_[report.secondProxy].contacts;
    const bool searchFirst = firstContacts.size() <= secondContacts.size();
    const ContactList& contacts = searchFirst ? firstContacts : secondContacts;
    const std::uint32_t partner = searchFirst ? report.secondProxy : report.firstProxy;
    return std::any_of(contacts.begin(), contacts.end(),
                       [partner](const Contact& contact) { return contact.partner == partner; });
}

void PhysicsWorld::Deliver(const Report& report, const std::vector<ContactPointEntry>& points,
                           bool toFirst) {
    // A live collider is still on the object it was reported with.
    const GameObject& object = *(toFirst ? report.firstObject : report.secondObject);
    if (!StillDeliverable(report))
        return;
    const std::vector<const ComponentClass*>& classes = object.componentClasses();
    const auto hears = [&report](const ComponentClass* described) {
        return report.isCollision ? described->hasCollisionHooks : described->hasTriggerHooks;
    };
    const auto firstHearer = std::find_if(classes.begin(), classes.end(), hears);
    if (firstHearer == classes.end() || !object.activeInHierarchy())
        return;
    const auto first = static_cast<std::size_t>(firstHearer - classes.begin());
    // The usual case, one hearer: it is in the object's list now, so it is alive, and nothing
    // runs before it that could change the snapshot.
    if (std::none_of(firstHearer + 1, classes.end(), hears)) {
        RunContactHook(*object.components()[first], report, points, toFirst);
        return;
    }
    // A snapshot: hooks may add or destroy components. Delivery never nests, so one buffer does.
    std::vector<std::pair<Component*, ObjectId>> receivers = std::move(receivers_);
    receivers.clear();
    for (std::size_t i = first; i < classes.size(); ++i) {
        if (hears(classes[i])) {
            Component& component = *object.components()[i];
            receivers.emplace_back(&component, component.id());
        }
    }
    bool hookRan = false;
    for (const auto& [component, componentId] : receivers) {
        // Each call may destroy, disable or deactivate either side; look again before the next.
        if (hookRan && (!StillDeliverable(report) || !object.activeInHierarchy()))
            break;
        if (!ObjectRegistry::IsAlive(componentId))
            continue;
        hookRan = true;
        RunContactHook(*component, report, points, toFirst);
    }
    receivers_ = std::move(receivers);
}

// Both sides were found deliverable just before.
void PhysicsWorld::RunContactHook(Component& component, const Report& report,
                                  const std::vector<ContactPointEntry>& points, bool toFirst) {
    Collider& otherCollider = *(toFirst ? report.second : report.first).Unchecked();
    delivering_ = &report;
    deliveringOther_ = &otherCollider;
    deliveringOtherProxy_ = toFirst ? report.secondProxy : report.firstProxy;
    world().RunHook(component, [&] {
        if (report.isCollision) {
            // Exits have no point of their own.
            const ContactPointEntry contact = report.contactPoint == kNoContactPoint
                                                  ? ContactPointEntry{}
                                                  : points[report.contactPoint];
            const Collision collision{otherCollider, otherCollider.gameObject(), contact.point,
                                      toFirst ? contact.normal : -contact.normal};
            if (report.isEnter) {
                component.OnCollisionEnter(collision);
            } else {
                component.OnCollisionExit(collision);
            }
        } else if (report.isEnter) {
            component.OnTriggerEnter(otherCollider);
        } else {
            component.OnTriggerExit(otherCollider);
        }
    });
    delivering_ = nullptr;
    deliveringOther_ = nullptr;
}

std::uint32_t PhysicsWorld::OwnTagOf(const Collider& collider) noexcept {
    return collider.contactTag();
}

// --- queries

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius,
                                                   std::uint32_t layerMask, bool includeTriggers) {
    std::vector<Collider*> found;
    if (!(radius >= 0.f))
        return found;
    SyncMoving();
    const Shape sphere = SphereShape{center, radius};
    const Aabb area = BoundsOf(sphere);
    const UniformGrid::Kinds wanted = includeTriggers ? UniformGrid::kAnyKind : kSolidKinds;
    grid_.Query(
        grid_.RangeOf(area), area,
        [&](std::uint32_t id) {
            const Proxy& proxy = proxies_[id];
            if (proxy.parked || !(CollisionLayers::MaskOf(proxy.object->layer()) & layerMask))
                return;
            if (proxy.bounds.Overlaps(area) && Overlap(sphere, proxy.shape))
                found.push_back(proxy.collider);
        },
        {.kinds = wanted});
    return found;
}

void PhysicsWorld::CollectSolidsNear(const Aabb& area, const Collider& self,
                                     std::vector<Shape>& out) {
    out.clear();
    if (!self.isTracked())
        return;
    const Proxy& mover = proxies_[self.proxy_];
    grid_.Query(grid_.RangeOf(area), area,
                [&](std::uint32_t id) {
                    const Proxy& proxy = proxies_[id];
                    if (proxy.parked || proxy.isTrigger || proxy.object == mover.object ||
                        !proxy.bounds.Overlaps(area))
                        return;
                    if (layers_.IsCollisionIgnored(proxy.layer, mover.layer))
                        return;
                    if (!mover.body.IsNone() && proxy.body == mover.body)
                        return;
                    out.push_back(proxy.shape);
                },
                {.kinds = kSolidKinds});
}

}  // namespace hexisle
