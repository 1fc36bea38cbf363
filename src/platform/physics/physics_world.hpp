// PhysicsWorld: the world's physics system: trigger pairs, bodies, queries and collision layers.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/inline_list.hpp"
#include "platform/physics/collision_layers.hpp"
#include "platform/physics/shapes.hpp"
#include "platform/physics/uniform_grid.hpp"
#include "platform/scene/object.hpp"
#include "platform/scene/ref.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

class Collider;
class Component;
class CharacterController;
class GameObject;
class Rigidbody;

// One physics step (after the components' FixedUpdate): bodies integrate their velocity, moving
// colliders are re-read and re-binned, then every pair in which at least one side is a trigger
// and both are tracked reports an enter when the overlap begins and an exit when it ends. Reports
// are collected during the step and delivered after it, in the order found, to every component
// of both objects (disabled ones too), each with the other collider. Delivery looks again before
// every call: a receiver whose object is inactive by then, a report naming a collider destroyed
// since, and an enter whose pair was dropped since (a side disabled or deactivated) are skipped,
// so every enter delivered is followed by its exit unless the pair is dropped.
//
// Solid pairs in which a side is carried by a body (a Rigidbody or a CharacterController) report
// the same way through OnCollisionEnter/OnCollisionExit, with a Collision: they touch when they
// come within kContactOffset. Such a pair is only kept while a component on either object has
// those hooks, so bodies that nobody listens to cost nothing more than before.
//
// Colliders on one object, or carried by one body, never pair; nor do colliders on layers that
// ignore each other (layers().IgnoreCollision), which also let controllers through. Cost per step
// grows with the moving colliders and the pairs near them, not with the colliders that stay put.
class PhysicsWorld final : public WorldSystem {
  public:
    static constexpr float kDefaultCellSize = 2.f;

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    void FixedStep(float stepSeconds) override;

    [[nodiscard]] CollisionLayers& layers() noexcept { return layers_; }
    [[nodiscard]] const CollisionLayers& layers() const noexcept { return layers_; }

    // Tracked colliders overlapping the sphere whose object's layer is in the mask, in grid order.
    [[nodiscard]] std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius,
                                                       std::uint32_t layerMask = kAllLayers,
                                                       bool includeTriggers = true);
    // Re-reads every tracked collider, for scenes that moved colliders without a body.
    void SyncTransforms();

    // Height of the plane that character controllers stand on.
    [[nodiscard]] float groundHeight() const noexcept { return groundHeight_; }
    void SetGroundHeight(float height) noexcept { groundHeight_ = height; }
    // Applied to bodies that use gravity.
    [[nodiscard]] glm::vec3 gravity() const noexcept { return gravity_; }
    void SetGravity(glm::vec3 gravity) noexcept { gravity_ = gravity; }
    // Side of a grid cell; best near the size of the colliders that move. Re-bins everything.
    [[nodiscard]] float cellSize() const noexcept { return grid_.cellSize(); }
    void SetCellSize(float cellSize);

    [[nodiscard]] std::size_t trackedColliderCount() const noexcept;
    [[nodiscard]] std::size_t pairCount() const noexcept { return pairCount_; }

    // The collider's contact tag (Collider::contactTag). Asked in a trigger or collision hook
    // about the other collider, it answers from the pair's records, which are at hand.
    [[nodiscard]] inline std::uint32_t ContactTagOf(const Collider& collider) const noexcept;

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    friend class PhysicsValidator;
    friend struct PhysicsWorldTestAccess;  // lets tests break the bookkeeping on purpose

    // A pair lives as one contact on each side's list: no table to look up, and the lists are
    // as short as the overlaps.
    struct Contact {
        std::uint32_t partner = 0;
        std::uint32_t confirmedStep = 0;
    };
    // A hex tile's neighbour trigger meets seven tiles, and each tile seven triggers.
    static constexpr std::size_t kInlineContacts = 8;
    using ContactList = InlineList<Contact, kInlineContacts>;
    // What the broadphase looks at for every neighbour comes first, in one cache line.
    struct alignas(64) Proxy {
        Aabb bounds;
        const GameObject* object = nullptr;
        ObjectId body;           // object of the carrying body; none for colliders that stay put
        std::int32_t layer = 0;  // as of registration or the last refresh
        bool isTrigger = false;
        bool dirty = false;
        bool inUse = false;
        bool parked = false;  // switched off this step, its grid entry kept for a re-arm
        // Switched off since the last step with its pairs complete: if it comes back unchanged
        // and nothing it could meet changed either, its pairs are those it remembers.
        bool remembers = false;
        std::int32_t movingSlot = -1;
        std::uint32_t dirtySlot = 0;  // its entry in dirty_ while dirty
        Collider* collider = nullptr;
        Ref<Collider> handle;  // made while the collider is at hand, so reports need not visit it
        Shape shape;
        UniformGrid::CellRange cells;
        ContactList contacts;
        std::uint32_t rememberedFirst = 0;  // its partners' span in remembered_
        std::uint32_t rememberedCount = 0;
    };
    static constexpr std::uint32_t kNoContactPoint = ~std::uint32_t{0};
    // Kept small, as a start-up makes one for each of tens of thousands of pairs; the few solid
    // contacts keep their point apart.
    struct Report {
        bool isEnter = false;
        bool isCollision = false;
        std::uint32_t firstProxy = 0;
        std::uint32_t secondProxy = 0;
        // Each side's pair epoch when the pair began or ended: unchanged, the pair is as it was
        // reported and both colliders are alive.
        std::uint32_t firstEpoch = 0;
        std::uint32_t secondEpoch = 0;
        std::uint32_t contactPoint = kNoContactPoint;  // in contactPoints_, for solid enters
        Ref<Collider> first;
        Ref<Collider> second;
        const GameObject* firstObject = nullptr;
        const GameObject* secondObject = nullptr;
    };
    struct ContactPointEntry {
        glm::vec3 point{0.f};   // where a solid contact began
        glm::vec3 normal{0.f};  // from the second side towards the first
    };
    struct BodyEntry {
        Rigidbody* body;
        ObjectId id;
    };

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    [[nodiscard]] std::uint32_t TakeProxy();
    // Out of the grid and of every list already; what a later Register does not set is reset.
    void FreeProxy(std::uint32_t id) noexcept;
    [[nodiscard]] bool ReclaimParked(const Collider& collider) const noexcept;
    void Park(std::uint32_t id);
    void RememberPairs(std::uint32_t id);
    void RestorePairs(std::uint32_t id);
    void ReleaseParked();
    void Refresh(Collider& collider);
    void KeepContactTag(const Collider& collider) noexcept;
    void RegisterBody(Rigidbody& body);
    void UnregisterBody(Rigidbody& body);

    // Solid tracked colliders whose bounds meet `area`, other than those carried with `self`.
    void CollectSolidsNear(const Aabb& area, const Collider& self, std::vector<Shape>& out);

    void IntegrateBodies(float stepSeconds);
    void SyncMoving();
    void ReadProxy(std::uint32_t id);
    void ClassifyCarrier(std::uint32_t id);
    void AddCarrier(const GameObject& object);
    void RemoveCarrier(const GameObject& object);
    void ReclassifyUnder(GameObject& root);
    void FindPairs();
    void ProcessProxy(std::uint32_t id);
    void MarkDirty(std::uint32_t id);
    static constexpr std::uint32_t kNoDirtyEntry = ~std::uint32_t{0};
    static constexpr UniformGrid::Kinds kTriggerKind = 1;
    static constexpr UniformGrid::Kinds kSolidKind = 2;         // stays put
    static constexpr UniformGrid::Kinds kCarriedSolidKind = 4;  // moves with a body
    static constexpr UniformGrid::Kinds kSolidKinds = kSolidKind | kCarriedSolidKind;
    [[nodiscard]] static UniformGrid::Kinds KindsOf(const Proxy& proxy) noexcept;
    [[nodiscard]] static UniformGrid::Kinds PartnerKindsOf(const Proxy& proxy) noexcept;
    [[nodiscard]] bool CanPair(const Proxy& a, const Proxy& b) const noexcept;
    [[nodiscard]] static bool Touching(const Proxy& a, const Proxy& b) noexcept;
    [[nodiscard]] static bool HearsContacts(const GameObject& object) noexcept;
    [[nodiscard]] Contact* FindContact(std::uint32_t id, std::uint32_t partner) noexcept;
    void AddPair(std::uint32_t a, std::uint32_t b);
    // The report of the pair of `first` and `second` (first < second) as it stands now.
    [[nodiscard]] Report MakeReport(bool isEnter, std::uint32_t first, std::uint32_t second) const;
    void RemoveContact(std::uint32_t id, std::uint32_t partner) noexcept;
    void DropPairs(std::uint32_t id);
    [[nodiscard]] bool FoundByPartners(const Proxy& proxy) const noexcept;
    void NoteLayerChange(std::int32_t layer) noexcept;
    // Whether a collider on `layer` may meet other partners than at the last step: one on a
    // layer it pairs with came, went or changed, or the ignored layers changed.
    [[nodiscard]] bool PartnersMayDiffer(std::int32_t layer) const noexcept;
    void DeliverReports();
    // Whether the side's object has components with the report's hooks, as far as this pass
    // knows: components come only by attachment, so an answer stands until one is attached.
    [[nodiscard]] bool SideHears(std::uint32_t proxy, const GameObject& object,
                                 const Report& report) noexcept;
    void ForgetHearing() noexcept;
    // To the side that hears it.
    void Deliver(const Report& report, const std::vector<ContactPointEntry>& points, bool toFirst);
    void RunContactHook(Component& component, const Report& report,
                        const std::vector<ContactPointEntry>& points, bool toFirst);
    // A collider is unregistered before it is destroyed, and that moves its side's epoch: with
    // both epochs as the report found them, both sides are alive without asking the registry.
    [[nodiscard]] bool Untouched(const Report& report) const noexcept {
        return stamps_[report.firstProxy].pairEpoch == report.firstEpoch &&
               stamps_[report.secondProxy].pairEpoch == report.secondEpoch;
    }
    [[nodiscard]] static std::uint32_t OwnTagOf(const Collider& collider) noexcept;
    [[nodiscard]] bool StillDeliverable(const Report& report) const;

    CollisionLayers layers_;
    UniformGrid grid_{kDefaultCellSize};
    float groundHeight_ = 0.f;
    glm::vec3 gravity_{0.f, -9.81f, 0.f};

    std::vector<Proxy> proxies_;
    // Apart from the proxies: most neighbours a query meets are passed over on this alone.
    std::vector<std::uint32_t> processedSteps_;
    // Per proxy, what delivery reads of each side, apart from the proxies.
    struct Stamp {
        std::uint32_t pairEpoch = 0;   // bumped whenever one of its pairs ends; never reset
        std::uint32_t contactTag = 0;  // its collider's
        // The delivery pass that last read its object's hearing, above kHearingBits.
        std::uint32_t hearing = 0;
    };
    static constexpr std::uint32_t kHearsTriggers = 1;
    static constexpr std::uint32_t kHearsCollisions = 2;
    static constexpr int kHearingBits = 2;
    std::vector<Stamp> stamps_;
    std::vector<std::uint32_t> freeProxies_;
    // Still colliders switched off since the last step: the game re-arms its triggers by
    // switching them off and on within one frame, and their grid entries can stay.
    std::vector<std::uint32_t> parked_;
    std::size_t parkedCount_ = 0;
    // Partners of the switched-off colliders that remember them; emptied by every step.
    std::vector<std::uint32_t> remembered_;
    // Bit n for layer n (bit 32 for layers outside 0..31) where a collider came, went or changed
    // since the last step; one switched off and back unchanged changes nothing.
    std::uint64_t changedLayers_ = 0;
    std::uint64_t stepLayersVersion_ = 0;  // layers().version() as the last step left it
    std::vector<std::uint32_t> moving_;
    // Unregistered entries are blanked in place, so tearing many down stays linear.
    std::vector<std::uint32_t> dirty_;
    std::size_t blankedDirty_ = 0;
    std::size_t pairCount_ = 0;
    std::vector<Report> reports_;
    std::vector<ContactPointEntry> contactPoints_;
    std::vector<BodyEntry> bodies_;
    // Objects with a tracked body (Rigidbody, CharacterController) and how many they have. By
    // address, so that looking up a collider's ancestors reads their transforms only.
    std::unordered_map<const GameObject*, int> carriers_;
    // One bit per carrier, by a hash of its address: an ancestor whose bit is clear is none, so
    // classifying a collider rarely asks the map.
    std::uint64_t carrierFilter_ = 0;
    std::vector<std::pair<Component*, ObjectId>> receivers_;
    // While a hook runs: its report, and the other side's collider and proxy.
    const Report* delivering_ = nullptr;
    const Collider* deliveringOther_ = nullptr;
    std::uint32_t deliveringOtherProxy_ = 0;
    // Counts delivery passes, and within one the attachments seen (see SideHears).
    std::uint32_t hearingPass_ = 0;
    std::uint64_t hearingComponentEpoch_ = 0;
    std::uint32_t step_ = 0;
};

inline std::uint32_t PhysicsWorld::ContactTagOf(const Collider& collider) const noexcept {
    // Untouched, both sides are the colliders reported, and the stamps hold their tags.
    if (deliveringOther_ == &collider && Untouched(*delivering_))
        return stamps_[deliveringOtherProxy_].contactTag;
    return OwnTagOf(collider);
}

}  // namespace hexisle
