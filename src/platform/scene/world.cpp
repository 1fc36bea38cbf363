// The world's objects: creation and creation batches, prefabs, destruction, activation, hierarchy.
#include "platform/scene/world.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace hexisle {
namespace {
// Makes, links, switches and destroys game objects, and decides when their components hear the
// lifecycle moments. A new object is stored, given its transform, then linked to a parent or a
// scene; components attached to it are activated at once or held in the open batch until EndBatch
// puts them in hierarchy order. Destruction marks the whole tree, runs the moments, unlinks the
// top and moves the memory to graveyards. Activity is cached in each object as parentActive_ and
// activeInHierarchy_, so whatever links or switches an object must update both, through
// FinishObject or RefreshActivity.
World* gCurrentWorld = nullptr;  // engine registry: the world singleton lookups search
std::uint64_t gComponentEpoch = 0;
}  // namespace

World::World() {
    // The first world becomes the current one; a later world has to call MakeCurrent to replace
    // it.
    if (!gCurrentWorld)
        gCurrentWorld = this;
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    activeScene_ = scenes_.front().get();
}

World::~World() {
    World* previous = gCurrentWorld;
    // Moments that run during tear-down may look up the current world and must find this one, even
    // if another was current.
    gCurrentWorld = this;
    DestroyAllObjects();
    if (sampleScene_)
        DestroyRoots(*sampleScene_);
    routines_.StopEverything();
    // Dead objects and components are freed while the systems still exist, so their destructors
    // run before any system goes.
    objectGraveyard_.clear();
    componentGraveyard_.clear();
    while (!systems_.empty()) {
        // Kept only to compare addresses: pop_back has already deleted the system when the slots
        // are searched.
        const WorldSystem* leaving = systems_.back().get();
        systems_.pop_back();
        // Systems made earlier may still look for this one from their own destructors.
        for (WorldSystem*& slot : systemsBySlot_)
            if (slot == leaving)
                slot = nullptr;
    }
    // Puts back the world that was current before, or null if it was this one, so the global never
    // points to a destroyed world.
    gCurrentWorld = previous == this ? nullptr : previous;
}

World* World::Current() noexcept {
    return gCurrentWorld;
}
void World::MakeCurrent() noexcept {
    gCurrentWorld = this;
}
std::uint64_t World::ComponentEpoch() noexcept {
    return gComponentEpoch;
}
std::size_t World::NextSystemSlot() noexcept {
    static std::size_t next = 0;  // engine registry: one slot per system class
    return next++;
}

// --- objects

GameObject& World::NewObject(std::string name, Transform* parent) {
    // Both checks come before the object is made, so a refused parent leaves objects_ unchanged.
    if (parent) {
        if (&parent->world() != this)
            throw std::logic_error("A parent must belong to the same world: " + name);
        RefuseIfDestroying(parent->gameObject(), "get a child");
    }
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    // Object ids are 32-bit, so no world holds more objects than the index counts.
    object->storageIndex_ = static_cast<std::uint32_t>(objects_.size());
    // The object's position here must equal its storageIndex_, because DestroyImmediate finds its
    // slot by that index alone.
    objects_.push_back(std::move(object));
    return *objects_.back();
}

// Runs after the transform is attached, since linking needs transform_. A child gets a parent and
// no scene_; a root gets a scene_ and no parent. DetachFromParentOrScene and Reparent rely on that
// split.
void World::FinishObject(GameObject& object, Transform* parent) {
    if (parent) {
        object.transform_->parent_ = parent;
        object.transform_->MarkMoved();
        parent->AdoptChild(*object.transform_);
        GameObject& parentObject = parent->gameObject();
        parentObject.hasChildren_ = true;
        object.parentActive_ = parentObject.activeInHierarchy_;
    } else {
        Scene& scene = SceneForNewRoots();
        object.scene_ = &scene;
        scene.roots_.push_back(&object);
        // Roots of the sample scene count as having an inactive parent, so nothing under them
        // becomes active, whatever their own activeSelf_ says.
        object.parentActive_ = &scene != sampleScene_.get();
    }
    // activeSelf_ is not consulted here, so a new object starts as active as its surroundings;
    // PrefabSample switches its root off afterwards.
    object.activeInHierarchy_ = object.parentActive_;
}

Scene& World::SceneForNewRoots() {
    if (buildingScene_)
        return *buildingScene_;
    return activeScene();
}

// The caller's words complete the message: "get a child" gives "An object that is being destroyed
// cannot get a child: " and the object's scene path.
void World::RefuseIfDestroying(const GameObject& object, const char* change) const {
    if (object.destroying_)
        throw std::logic_error(std::string("An object that is being destroyed cannot ") + change +
                               ": " + object.ScenePath());
}

void World::OnComponentAttached(Component& component) {
    // Counted before the early returns, so transforms and batched components move the epoch too.
    ++gComponentEpoch;
    if (component.componentClass().isTransform)
        return;
    // In a batch the component is only flagged and listed. The flag is what CollectMadeInBatch
    // looks for later; the list tells EndBatch which trees to walk.
    if (batchDepth_ > 0) {
        component.inCreationBatch_ = true;
        batchComponents_.emplace_back(component);
        return;
    }
    // On an inactive object nothing happens yet; RefreshActivity activates the component when the
    // object is switched on.
    if (component.gameObject().activeInHierarchy())
        ActivateComponent(component);
}

void World::EndBatch() {
    // Only the outermost batch goes on: with two open, the inner end takes the depth from 2 to 1
    // and returns.
    if (--batchDepth_ > 0)
        return;
    std::vector<FrameEntry> created;
    // Takes the list away before any Awake runs, so a batch opened by an Awake fills a list of its
    // own.
    created.swap(batchComponents_);
    // Awake goes in hierarchy order. A batch usually hangs from one object it made (a prefab's
    // copy): walking from there reads nothing of the tree the copy joined.
    GameObject* top = nullptr;
    for (const FrameEntry& entry : created) {
        // Components destroyed while the batch was open, as after a builder that threw, are still
        // listed and must be passed over.
        if (!ObjectRegistry::IsAlive(entry.id))
            continue;
        // Must be asked before Activate: a batch opened by an Awake overwrites batchStartSeq_,
        // which this climb compares with.
        GameObject& above = TopMadeInBatch(entry.component->gameObject());
        if (top && top != &above) {
            top = nullptr;
            break;
        }
        top = &above;
    }
    // The walks take the components out of the batch again, so the list refills in place.
    if (top) {
        created.clear();
        CollectMadeInBatch(*top, created);
    } else {
        // Reached when the entries have different tops, or when none is still alive; in that case
        // the list simply ends up empty.
        CollectBatchFromRoots(created);
    }
    Activate(created);
    // Handed back for the next batch, unless one that Awake opened left a list of its own.
    created.clear();
    if (batchComponents_.capacity() < created.capacity())
        batchComponents_.swap(created);
}

// Climbs while the parent's transform has an id from this batch. With a batch starting at 100 and
// a chain of ids 40, 101, 105 from the top down, 105 climbs to 101 and stops, because 40 is older.
// An older object that only gained a component under an older parent is its own top.
GameObject& World::TopMadeInBatch(GameObject& object) const noexcept {
    Transform* t = object.transform_;
    while (t->parent_ && t->parent_->instanceId() >= batchStartSeq_)
        t = t->parent_;
    return t->gameObject();
}

// Goes depth first: an object's own components in attachment order, then each child's subtree in
// sibling order.
void World::CollectMadeInBatch(GameObject& top, std::vector<FrameEntry>& ordered) {
    auto walk = [&](auto&& self, GameObject& object) -> void {
        for (const auto& component : object.components_) {
            if (component->inCreationBatch_) {
                // Clearing the flag keeps a later walk from collecting the component a second
                // time.
                component->inCreationBatch_ = false;
                ordered.emplace_back(*component);
            }
        }
        for (Transform* child : object.transform_->children_)
            self(self, child->gameObject());
    };
    walk(walk, top);
}

void World::CollectBatchFromRoots(std::vector<FrameEntry>& created) const {
    std::vector<GameObject*> roots;
    for (const FrameEntry& entry : created)
        if (ObjectRegistry::IsAlive(entry.id))
            roots.push_back(&entry.component->transform().root().gameObject());
    // Sorting by address only brings duplicates together for unique: A, B, A becomes A, B. The
    // order itself means nothing, so the hierarchy sort has to follow.
    std::sort(roots.begin(), roots.end());
    roots.erase(std::unique(roots.begin(), roots.end()), roots.end());
    SortRootsInHierarchyOrder(roots);
    // Cleared only now, because the roots above were read from these entries.
    created.clear();
    for (GameObject* root : roots)
        CollectMadeInBatch(*root, created);
}

void World::SortRootsInHierarchyOrder(std::vector<GameObject*>& roots) const {
    if (roots.size() < 2)
        return;
    std::vector<Scene*> scenes = loadedScenes();
    if (sampleScene_)
        scenes.push_back(sampleScene_.get());
    std::unordered_map<const GameObject*, std::size_t> place;
    for (Scene* scene : scenes) {
        // Scenes that hold none of these roots are skipped, which saves numbering all their roots.
        const bool touched = std::any_of(roots.begin(), roots.end(), [scene](const GameObject* r) {
            return r->scene_ == scene;
        });
        if (!touched)
            continue;
        for (const GameObject* root : scene->roots_)
            place.emplace(root, place.size());
    }
    // Roots are compared by their number across scenes: with two roots in the first touched scene
    // and one in the next, the places are 0, 1 and 2.
    std::sort(roots.begin(), roots.end(),
              [&place](const GameObject* a, const GameObject* b) { return place[a] < place[b]; });
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    if (prefab.IsEmpty())
        throw std::logic_error("Instantiate needs a prefab with a definition");
    CreationBatch batch(*this);
    GameObject& root = CreateObject(prefab.name(), parent);
    try {
        prefab.Build(root);
    } catch (...) {
        // Destroyed while the batch is still open, so EndBatch finds these components dead and
        // wakes none of them.
        DestroyImmediate(root);
        throw;
    }
    return root;
}

GameObject& World::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                               Transform* parent) {
    if (prefab.IsEmpty())
        throw std::logic_error("Instantiate needs a prefab with a definition");
    CreationBatch batch(*this);
    GameObject& root = CreateObject(prefab.name(), parent);
    // Placed after linking to the parent but before Build, so the builder and every Awake in the
    // batch already see the final pose.
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    try {
        prefab.Build(root);
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    return root;
}

const GameObject& World::PrefabSample(const Prefab& prefab) {
    if (prefab.IsEmpty())
        throw std::logic_error("PrefabSample needs a prefab with a definition");
    // Samples are shared by key: a second call for the same key returns the object built the first
    // time.
    if (auto it = samples_.find(prefab.key()); it != samples_.end())
        return *it->second.second;
    if (!sampleScene_)
        sampleScene_ = std::make_unique<Scene>("PrefabSamples", -2);
    Scene* previous = buildingScene_;
    buildingScene_ = sampleScene_.get();
    GameObject* root = nullptr;
    {
        CreationBatch batch(*this);
        root = &CreateObject(prefab.name());
        // Written directly instead of through SetActive, as there is nothing below the root yet.
        // Children that Build adds then take parentActive_ false from it.
        root->activeSelf_ = false;
        root->activeInHierarchy_ = false;
        // Put back before Build, so only the sample's root is steered into the sample scene;
        // children follow their parent.
        buildingScene_ = previous;
        try {
            prefab.Build(*root);
        } catch (...) {
            DestroyImmediate(*root);
            throw;
        }
    }
    // Stored only after a successful build, so a builder that threw is tried again on the next
    // call.
    samples_.emplace(prefab.key(), std::make_pair(prefab, root));
    return *root;
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0.f) {
        // The id is captured instead of the reference, because the object may be destroyed by
        // other means before the delay is over; the look-up then finds nothing to destroy.
        const ObjectId id = object.id();
        object.transform().Invoke(
            [this, id] {
                if (auto* target = static_cast<GameObject*>(ObjectRegistry::Find(id)))
                    DestroyImmediate(*target);
            },
            delaySeconds);
        return;
    }
    // Zero and negative delays end here. Queuing an object twice does no harm, since
    // DestroyImmediate returns early for one already marked.
    pendingDestroys_.push_back(object.id());
}

void World::Destroy(Component& component) {
    if (component.componentClass().isTransform)
        throw std::logic_error("A Transform cannot be destroyed; destroy its object: " +
                               component.gameObject().ScenePath());
    pendingDestroys_.push_back(component.id());
}

void World::DestroyImmediate(GameObject& object) {
    // A moment that destroys its own object again lands here and returns; the call further up the
    // stack finishes the work.
    if (object.destroying_)
        return;
    // Marked first, so that the moments below cannot grow, re-parent or re-enable the tree.
    std::vector<GameObject*> tree;
    std::vector<FrameEntry> components;
    auto collect = [&](auto&& self, GameObject& node) -> void {
        tree.push_back(&node);
        node.destroying_ = true;
        for (const auto& c : node.components_) {
            c->destroying_ = true;
            components.emplace_back(*c);
        }
        for (Transform* child : node.transform_->children_)
            self(self, child->gameObject());
    };
    collect(collect, object);

    // The whole tree is deactivated before the first OnDestroy, so no component hears OnDestroy
    // while another in the tree still awaits its OnDisable.
    for (const FrameEntry& entry : components)
        if (ObjectRegistry::IsAlive(entry.id))
            DeactivateComponent(*entry.component);
    for (const FrameEntry& entry : components) {
        // Asked again because the moments run so far may have destroyed components on this list.
        if (!ObjectRegistry::IsAlive(entry.id))
            continue;
        Component& c = *entry.component;
        if (c.awoken_)
            RunHook(c, [&] { c.OnDestroy(); });
        // Stopped after OnDestroy, so routines and invocations which that moment starts are
        // cancelled too.
        routines_.StopAll(c);
        invoker_.CancelAll(c);
    }
    // Only the top is unlinked; objects below keep their links to each other while they wait in
    // the graveyard.
    DetachFromParentOrScene(object);
    // The tree was collected parents first, so walking it backwards retires children before their
    // parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* node = *it;
        for (const auto& c : node->components_)
            c->Retire();
        node->Retire();
        // Memory goes at the end of the frame, so a moment still running on it stays safe.
        const std::size_t index = node->storageIndex_;
        objectGraveyard_.push_back(std::move(objects_[index]));
        // Fills the hole with the last object: removing index 1 of 5 moves object 4 to slot 1 and
        // updates its storageIndex_. If the hole is the last slot, it was just emptied, and
        // writing storageIndex_ through it would dereference null.
        if (index != objects_.size() - 1) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storageIndex_ = static_cast<std::uint32_t>(index);
        }
        objects_.pop_back();
    }
}

void World::DestroyImmediate(Component& component) {
    if (component.componentClass().isTransform)
        throw std::logic_error("A Transform cannot be destroyed; destroy its object: " +
                               component.gameObject().ScenePath());
    if (component.destroying_)
        return;
    component.destroying_ = true;
    // destroying_ is already set here, so a moment that destroys this component again returns at
    // the check above.
    DeactivateComponent(component);
    if (component.awoken_)
        RunHook(component, [&] { component.OnDestroy(); });
    routines_.StopAll(component);
    invoker_.CancelAll(component);
    component.Retire();
    GameObject& object = component.gameObject();
    auto& list = object.components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != list.end()) {
        object.ForgetCounted(component);
        // classes_ runs parallel to components_, so both lose the same index. The offset is taken
        // before list.erase, which would invalidate the iterator.
        object.classes_.erase(object.classes_.begin() + (it - list.begin()));
        // Moved to the graveyard instead of freed, because one of this component's own methods may
        // still be on the stack.
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

namespace {
// From the back: tear-down and pools let go of their last entries first.
template <class T>
void EraseFromBack(std::vector<T*>& list, const T* item) {
    auto it = std::find(list.rbegin(), list.rend(), item);
    // A reverse iterator's base is one element further on, hence the next: for b in a, b, c,
    // it.base() points to c and next(it).base() to b. The remaining entries keep their order.
    if (it != list.rend())
        list.erase(std::next(it).base());
}
}  // namespace

void World::DetachFromParentOrScene(GameObject& object) {
    Transform& t = object.transform();
    if (t.parent_) {
        EraseFromBack(t.parent_->children_, &t);
        // hasChildren_ mirrors the child list so that RefreshActivity can skip leaves without
        // reading their transform; it must follow each change to that list.
        t.parent_->gameObject().hasChildren_ = !t.parent_->children_.empty();
        t.parent_ = nullptr;
        t.MarkMoved();
    } else if (object.scene_) {
        EraseFromBack(object.scene_->roots_, &object);
        object.scene_ = nullptr;
    }
}

void World::ProcessDeferredDestroys() {
    while (!pendingDestroys_.empty()) {
        std::vector<ObjectId> batch;
        // Swapped out because moments may queue more while this batch runs; the outer loop takes
        // those in the same call.
        batch.swap(pendingDestroys_);
        for (ObjectId id : batch) {
            // For an id whose object is gone, both casts give null and the entry is dropped.
            Object* target = ObjectRegistry::Find(id);
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyImmediate(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyImmediate(*component);
            }
        }
    }
}

void World::DestroyAllObjects() {
    const std::vector<Scene*> scenes = loadedScenes();
    // Goes backwards through loadedScenes, so the objects that survive loads are destroyed first
    // and the earliest loaded scene last.
    for (auto it = scenes.rbegin(); it != scenes.rend(); ++it)
        DestroyRoots(**it);
}

void World::DestroyRoots(Scene& scene) {
    // Last root first: each then leaves the end of the list, so a large scene goes in linear
    // time. Roots that moments add meanwhile go too; roots already dying further up the stack
    // finish there.
    for (;;) {
        auto next = std::find_if(scene.roots_.rbegin(), scene.roots_.rend(),
                                 [](const GameObject* root) { return !root->destroying_; });
        if (next == scene.roots_.rend())
            return;
        DestroyImmediate(**next);
    }
}

// --- activation and hierarchy

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active)
        return;
    object.activeSelf_ = active;
    // Under an inactive parent the new activeSelf_ is merely recorded: the walk finds the
    // hierarchy state unchanged and calls nothing.
    RefreshActivity(object);
}

void World::RefreshActivity(GameObject& object) {
    // Moments below may switch other objects, which comes back here: each depth has its buffers.
    if (activityScratch_.size() <= activityDepth_)
        activityScratch_.push_back(std::make_unique<ActivityScratch>());
    // The reference stays valid when a nested call grows activityScratch_, because the vector
    // holds pointers to the buffers.
    ActivityScratch& scratch = *activityScratch_[activityDepth_];
    ++activityDepth_;
    // Lowers the depth on each way out, including an exception, so the next call picks the right
    // buffers.
    struct Leave {
        std::size_t& depth;
        ~Leave() { --depth; }
    } leave{activityDepth_};
    scratch.Clear();

    // A node whose state stays leaves its subtree as it is; a leaf's transform is not read.
    auto walk = [&](auto&& self, GameObject& node) -> void {
        // An object is active only if it and everything above it are. Switching on a parent turns
        // on a child with activeSelf_ true, but one with activeSelf_ false stays off, and its
        // subtree is not walked.
        const bool now = node.activeSelf_ && node.parentActive_;
        if (now == node.activeInHierarchy_)
            return;
        node.activeInHierarchy_ = now;
        (now ? scratch.turnedOn : scratch.turnedOff).push_back(&node);
        if (!node.hasChildren_)
            return;
        for (Transform* child : node.transform_->children_) {
            GameObject& below = child->gameObject();
            // Set before the recursion, which reads it, and also for a child that then stays off,
            // so that a later SetActive on it starts from the right value.
            below.parentActive_ = now;
            self(self, below);
        }
    };
    walk(walk, object);

    // Snapshots: OnDisable may add or destroy components, or switch objects back on. A component
    // destroyed meanwhile keeps its memory until the end of the frame, and only a component
    // that is being destroyed can be gone, so the registry is asked about those alone. Objects
    // with only quiet components have nothing to hear, and their components stay unread.
    // The transform is always the first component.
    for (GameObject* node : scratch.turnedOff) {
        if (node->loudComponents_ == 0)
            continue;
        const auto& components = node->components_;
        // Index 0 is the transform, included here only when transformHeard_ is set. The loop for
        // objects turned on starts at 1 and leaves it out.
        for (std::size_t i = node->transformHeard_ ? 0 : 1; i < components.size(); ++i) {
            scratch.leaving.push_back(components[i].get());
        }
    }
    for (Component* c : scratch.leaving) {
        // Skips components that are gone, and those whose object an earlier OnDisable in this loop
        // switched back on.
        if ((c->destroying_ && !c->IsAlive()) || c->gameObject().activeInHierarchy_)
            continue;
        // Called only for what there is to undo: an OnDisable owed, a routine running.
        if (c->enabledCalled_)
            DeactivateComponent(*c);
        // Checked after DeactivateComponent, so a routine started in OnDisable is stopped as well.
        if (c->routineHead_ != 0)
            routines_.StopAll(*c);
    }
    if (!scratch.turnedOn.empty()) {
        for (GameObject* node : scratch.turnedOn) {
            if (node->loudComponents_ == 0)
                continue;
            const auto& components = node->components_;
            for (std::size_t i = 1; i < components.size(); ++i)
                scratch.arriving.emplace_back(*components[i]);
        }
        Activate(scratch.arriving);
    }
}

void World::SetEnabled(Component& component, bool enabled) {
    // Before Awake, or while the object is inactive, no moment is due; switching the object on
    // deals with its components later.
    if (!component.gameObject().activeInHierarchy() || !component.awoken_)
        return;
    if (enabled) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

void World::Reparent(Transform& t, Transform* parent, bool worldPositionStays) {
    if (parent == t.parent_)
        return;
    GameObject& object = t.gameObject();
    // Every refusal comes before the first change, so a throw leaves the hierarchy as it was.
    RefuseIfDestroying(object, "change its parent");
    if (parent) {
        if (&parent->world() != this)
            throw std::logic_error("A parent must belong to the same world: " + object.ScenePath());
        if (parent->IsChildOf(t))
            throw std::logic_error("Cannot make a transform a child of its own descendant: " +
                                   object.ScenePath());
        RefuseIfDestroying(parent->gameObject(), "get a child");
    }
    // World values depend on the old parent and must be read before detaching.
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec3 scale = t.lossyScale();
    // Only roots carry scene_, so a child asks its root. After detaching, that root could no
    // longer be reached, and a transform moved to the top level would lose its scene.
    Scene* scene = object.scene_ ? object.scene_ : t.root().gameObject().scene_;
    DetachFromParentOrScene(object);
    if (parent) {
        t.parent_ = parent;
        parent->AdoptChild(t);
        GameObject& parentObject = parent->gameObject();
        parentObject.hasChildren_ = true;
        object.parentActive_ = parentObject.activeInHierarchy_;
        t.MarkMoved();
    } else {
        object.scene_ = scene ? scene : &activeScene();
        object.scene_->roots_.push_back(&object);
        object.parentActive_ = object.scene_ != sampleScene_.get();
    }
    // Without this the local values stay, and the object moves along with its new parent.
    if (worldPositionStays) {
        t.SetPosition(position);
        t.SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.f);
        // Divides out the parent's scale for each axis: world scale 6 under a parent scale of 2
        // gives 3. An axis where the parent's scale is 0 cannot be divided, so it keeps 6.
        t.localScale_ = glm::vec3(parentScale.x != 0.f ? scale.x / parentScale.x : scale.x,
                                  parentScale.y != 0.f ? scale.y / parentScale.y : scale.y,
                                  parentScale.z != 0.f ? scale.z / parentScale.z : scale.z);
        t.MarkMoved();
    }
    // Comes last, so moments called by the change of activity see the final parent, scene and
    // pose. If the activity is unchanged, none is called.
    RefreshActivity(object);
}

int World::RootIndex(const GameObject& root) const {
    // An object without a scene_, such as a child, reports 0, the same as the first root.
    if (!root.scene_)
        return 0;
    const auto& roots = root.scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), &root) - roots.begin());
}

void World::SetRootIndex(GameObject& root, int index) {
    if (!root.scene_)
        return;
    auto& roots = root.scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), &root));
    // Clamped after the erase, so the index counts places among the other roots. Moving A to 5 in
    // A, B, C leaves B, C, clamps to 2 and gives B, C, A; a negative index puts it first.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &root);
}

}  // namespace hexisle
