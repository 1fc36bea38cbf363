// The world's lifecycle dispatch, hierarchy edits, scenes and the frame loop.
#include "platform/scene/world.hpp"

#include <algorithm>
#include <stdexcept>

namespace hexisle {
namespace {
World* gCurrentWorld = nullptr;  // engine registry: the world singleton lookups search

bool ComesFirst(const Component* a, const Component* b) {
    return a->executionOrder() < b->executionOrder();
}
}  // namespace

World::World() {
    if (!gCurrentWorld)
        gCurrentWorld = this;
    scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
    activeScene_ = scenes_.front().get();
}

World::~World() {
    World* previous = gCurrentWorld;
    gCurrentWorld = this;
    DestroyAllObjects();
    if (sampleScene_) {
        for (GameObject* root : std::vector<GameObject*>(sampleScene_->roots_))
            DestroyImmediate(*root);
    }
    routines_.StopEverything();
    objectGraveyard_.clear();
    componentGraveyard_.clear();
    while (!systems_.empty())
        systems_.pop_back();
    gCurrentWorld = previous == this ? nullptr : previous;
}

World* World::Current() noexcept {
    return gCurrentWorld;
}
void World::MakeCurrent() noexcept {
    gCurrentWorld = this;
}

// --- objects

GameObject& World::NewObject(std::string name, Transform* parent) {
    if (parent && &parent->world() != this)
        throw std::logic_error("A parent must belong to the same world: " + name);
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    object->storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    return *objects_.back();
}

void World::FinishObject(GameObject& object, Transform* parent) {
    if (parent) {
        object.transform_->parent_ = parent;
        parent->children_.push_back(object.transform_);
        object.activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    } else {
        Scene& scene = SceneForNewRoots();
        object.scene_ = &scene;
        scene.roots_.push_back(&object);
        object.activeInHierarchy_ = &scene != sampleScene_.get();
    }
}

Scene& World::SceneForNewRoots() {
    if (buildingScene_)
        return *buildingScene_;
    return activeScene();
}

void World::OnComponentAttached(Component& component) {
    component.creationSeq_ = nextCreationSeq_++;
    if (dynamic_cast<Transform*>(&component))
        return;
    if (batchDepth_ > 0) {
        batchComponents_.push_back(&component);
        return;
    }
    if (component.gameObject().activeInHierarchy())
        ActivateComponent(component);
}

void World::EndBatch() {
    if (--batchDepth_ > 0)
        return;
    std::vector<Component*> created;
    created.swap(batchComponents_);
    // Hierarchy order: walk the trees the batch touched, keeping only what the batch made.
    std::vector<GameObject*> roots;
    for (Component* c : created) {
        GameObject* root = &c->transform().root().gameObject();
        if (std::find(roots.begin(), roots.end(), root) == roots.end())
            roots.push_back(root);
    }
    std::vector<ObjectId> ids;
    for (Component* c : created)
        ids.push_back(c->id());
    std::vector<Component*> ordered;
    ordered.reserve(created.size());
    auto walk = [&](auto&& self, GameObject& object) -> void {
        for (const auto& component : object.components_) {
            if (std::find(ids.begin(), ids.end(), component->id()) != ids.end())
                ordered.push_back(component.get());
        }
        for (Transform* child : object.transform().children_)
            self(self, child->gameObject());
    };
    if (created.size() > 64) {
        // Large batches: mark instead of searching the id list.
        ordered.clear();
        std::unordered_map<Component*, bool> wanted;
        for (Component* c : created)
            wanted[c] = true;
        auto walkFast = [&](auto&& self, GameObject& object) -> void {
            for (const auto& component : object.components_)
                if (wanted.contains(component.get()))
                    ordered.push_back(component.get());
            for (Transform* child : object.transform().children_)
                self(self, child->gameObject());
        };
        for (GameObject* root : roots)
            walkFast(walkFast, *root);
    } else {
        for (GameObject* root : roots)
            walk(walk, *root);
    }
    Activate(ordered);
}

void World::SortByExecutionOrder(std::vector<Component*>& components) {
    std::stable_sort(components.begin(), components.end(), ComesFirst);
}

void World::Activate(std::vector<Component*>& components) {
    SortByExecutionOrder(components);
    std::vector<ObjectId> ids;
    ids.reserve(components.size());
    for (Component* c : components)
        ids.push_back(c->id());
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (!ObjectRegistry::IsAlive(ids[i]))
            continue;  // destroyed by an earlier moment
        Component& c = *components[i];
        if (c.gameObject().activeInHierarchy())
            ActivateComponent(c);
    }
}

void World::ActivateComponent(Component& c) {
    if (c.destroying_)
        return;
    const ObjectId id = c.id();
    if (!c.awoken_) {
        c.awoken_ = true;
        if (c.hasUpdate_)
            AddToFrameList(updateList_, c);
        if (c.hasFixedUpdate_)
            AddToFrameList(fixedUpdateList_, c);
        if (c.hasLateUpdate_)
            AddToFrameList(lateUpdateList_, c);
        RunHook(c, [&] { c.Awake(); });
        if (!ObjectRegistry::IsAlive(id))
            return;
    }
    if (c.enabled() && c.gameObject().activeInHierarchy() && !c.enabledCalled_ && !c.destroying_) {
        c.enabledCalled_ = true;
        QueueStart(c);
        RunHook(c, [&] { c.OnEnable(); });
    }
}

void World::DeactivateComponent(Component& c) {
    if (c.enabledCalled_) {
        c.enabledCalled_ = false;
        RunHook(c, [&] { c.OnDisable(); });
    }
}

void World::QueueStart(Component& c) {
    if (c.started_ || c.startQueued_)
        return;
    c.startQueued_ = true;
    pendingStarts_.push_back({&c, c.id()});
}

void World::RunPendingStarts() {
    while (!pendingStarts_.empty()) {
        std::vector<FrameEntry> batch;
        batch.swap(pendingStarts_);
        std::stable_sort(batch.begin(), batch.end(), [](const FrameEntry& a, const FrameEntry& b) {
            return a.component->executionOrder() < b.component->executionOrder();
        });
        for (const FrameEntry& entry : batch) {
            if (!ObjectRegistry::IsAlive(entry.id))
                continue;
            Component& c = *entry.component;
            c.startQueued_ = false;
            // Disabled before its Start: it is queued again when it is next enabled.
            if (!c.enabledCalled_ || c.started_)
                continue;
            c.started_ = true;
            RunHook(c, [&] { c.Start(); });
        }
    }
}

void World::AddToFrameList(FrameList& list, Component& c) {
    const FrameEntry entry{&c, c.id()};
    if (list.iterating) {
        list.pendingAdds.push_back(entry);
        return;
    }
    auto later = [](const FrameEntry& a, const FrameEntry& b) {
        const int oa = a.component->executionOrder(), ob = b.component->executionOrder();
        return oa != ob ? oa < ob : a.component->creationSeq_ < b.component->creationSeq_;
    };
    list.entries.insert(std::upper_bound(list.entries.begin(), list.entries.end(), entry, later),
                        entry);
}

void World::RunFrameList(FrameList& list, void (Component::*hook)()) {
    list.iterating = true;
    const std::size_t count = list.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        const FrameEntry entry = list.entries[i];
        if (!ObjectRegistry::IsAlive(entry.id)) {
            list.hasDead = true;
            continue;
        }
        Component& c = *entry.component;
        if (!c.started_ || !c.enabledCalled_)
            continue;
        RunHook(c, [&] { (c.*hook)(); });
    }
    list.iterating = false;
    if (list.hasDead) {
        std::erase_if(list.entries,
                      [](const FrameEntry& e) { return !ObjectRegistry::IsAlive(e.id); });
        list.hasDead = false;
    }
    std::vector<FrameEntry> adds;
    adds.swap(list.pendingAdds);
    for (const FrameEntry& entry : adds)
        if (ObjectRegistry::IsAlive(entry.id))
            AddToFrameList(list, *entry.component);
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
    CreationBatch batch(*this);
    GameObject& root = CreateObject(prefab.name(), parent);
    prefab.Build(root);
    return root;
}

GameObject& World::Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                               Transform* parent) {
    CreationBatch batch(*this);
    GameObject& root = CreateObject(prefab.name(), parent);
    root.transform().SetPosition(position);
    root.transform().SetRotation(rotation);
    prefab.Build(root);
    return root;
}

const GameObject& World::PrefabSample(const Prefab& prefab) {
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
        root->activeSelf_ = false;
        root->activeInHierarchy_ = false;
        buildingScene_ = previous;
        prefab.Build(*root);
    }
    samples_.emplace(prefab.key(), std::make_pair(prefab, root));
    return *root;
}

void World::Destroy(GameObject& object, float delaySeconds) {
    if (delaySeconds > 0.f) {
        const ObjectId id = object.id();
        object.transform().Invoke(
            [this, id] {
                if (auto* target = static_cast<GameObject*>(ObjectRegistry::Find(id)))
                    DestroyImmediate(*target);
            },
            delaySeconds);
        return;
    }
    pendingDestroys_.push_back(object.id());
}

void World::Destroy(Component& component) {
    pendingDestroys_.push_back(component.id());
}

void World::DestroyImmediate(GameObject& object) {
    if (object.destroying_)
        return;
    std::vector<GameObject*> tree;
    auto collect = [&](auto&& self, GameObject& node) -> void {
        tree.push_back(&node);
        node.destroying_ = true;
        for (Transform* child : node.transform().children_)
            self(self, child->gameObject());
    };
    collect(collect, object);

    for (GameObject* node : tree)
        for (const auto& c : node->components_)
            DeactivateComponent(*c);
    for (GameObject* node : tree) {
        for (const auto& c : node->components_) {
            c->destroying_ = true;
            if (c->awoken_)
                RunHook(*c, [&] { c->OnDestroy(); });
            routines_.StopAll(*c);
            invoker_.CancelAll(*c);
        }
    }
    DetachFromParentOrScene(object);
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* node = *it;
        for (const auto& c : node->components_)
            c->Retire();
        node->Retire();
        // Memory goes at the end of the frame, so a moment still running on it stays safe.
        const std::size_t index = node->storageIndex_;
        objectGraveyard_.push_back(std::move(objects_[index]));
        if (index != objects_.size() - 1) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        objects_.pop_back();
    }
}

void World::DestroyImmediate(Component& component) {
    if (dynamic_cast<Transform*>(&component))
        throw std::logic_error("A Transform cannot be destroyed; destroy its object: " +
                               component.gameObject().ScenePath());
    if (component.destroying_)
        return;
    DeactivateComponent(component);
    component.destroying_ = true;
    if (component.awoken_)
        RunHook(component, [&] { component.OnDestroy(); });
    routines_.StopAll(component);
    invoker_.CancelAll(component);
    component.Retire();
    auto& list = component.gameObject().components_;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& owned) { return owned.get() == &component; });
    if (it != list.end()) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
    }
}

void World::DetachFromParentOrScene(GameObject& object) {
    Transform& t = object.transform();
    if (t.parent_) {
        auto& siblings = t.parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
        t.parent_ = nullptr;
    } else if (object.scene_) {
        auto& roots = object.scene_->roots_;
        roots.erase(std::find(roots.begin(), roots.end(), &object));
        object.scene_ = nullptr;
    }
}

void World::ProcessDeferredDestroys() {
    while (!pendingDestroys_.empty()) {
        std::vector<ObjectId> batch;
        batch.swap(pendingDestroys_);
        for (ObjectId id : batch) {
            Object* target = ObjectRegistry::Find(id);
            if (auto* object = dynamic_cast<GameObject*>(target)) {
                DestroyImmediate(*object);
            } else if (auto* component = dynamic_cast<Component*>(target)) {
                DestroyImmediate(*component);
            }
        }
    }
}

// --- activation and hierarchy

void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active)
        return;
    object.activeSelf_ = active;
    RefreshActivity(object);
}

void World::RefreshActivity(GameObject& object) {
    std::vector<GameObject*> turnedOn, turnedOff;
    auto walk = [&](auto&& self, GameObject& node, bool parentActive) -> void {
        const bool now = node.activeSelf_ && parentActive;
        if (now != node.activeInHierarchy_) {
            node.activeInHierarchy_ = now;
            (now ? turnedOn : turnedOff).push_back(&node);
        }
        for (Transform* child : node.transform().children_)
            self(self, child->gameObject(), now);
    };
    const Transform* parent = object.transform().parent_;
    bool parentActive = parent ? parent->gameObject().activeInHierarchy_
                               : object.scene_ != sampleScene_.get() || !sampleScene_;
    walk(walk, object, parentActive);

    for (GameObject* node : turnedOff) {
        for (const auto& c : node->components_) {
            DeactivateComponent(*c);
            routines_.StopAll(*c);
        }
    }
    if (!turnedOn.empty()) {
        std::vector<Component*> components;
        for (GameObject* node : turnedOn)
            for (const auto& c : node->components_)
                if (!dynamic_cast<Transform*>(c.get()))
                    components.push_back(c.get());
        Activate(components);
    }
}

void World::SetEnabled(Component& component, bool enabled) {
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
    if (parent && parent->IsChildOf(t))
        throw std::logic_error("Cannot make a transform a child of its own descendant: " +
                               t.gameObject().ScenePath());
    const glm::vec3 position = t.position();
    const glm::quat rotation = t.rotation();
    const glm::vec3 scale = t.lossyScale();
    GameObject& object = t.gameObject();
    Scene* scene = object.scene();
    DetachFromParentOrScene(object);
    if (parent) {
        t.parent_ = parent;
        parent->children_.push_back(&t);
    } else {
        object.scene_ = scene ? scene : &activeScene();
        object.scene_->roots_.push_back(&object);
    }
    if (worldPositionStays) {
        t.SetPosition(position);
        t.SetRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.f);
        t.localScale_ = glm::vec3(parentScale.x != 0.f ? scale.x / parentScale.x : scale.x,
                                  parentScale.y != 0.f ? scale.y / parentScale.y : scale.y,
                                  parentScale.z != 0.f ? scale.z / parentScale.z : scale.z);
    }
    RefreshActivity(object);
}

int World::RootIndex(const GameObject& root) const {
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
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, &root);
}

// --- scenes

void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    registeredScenes_[buildIndex] = {std::move(name), std::move(builder)};
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAdditive(int buildIndex) {
    if (!registeredScenes_.contains(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->buildIndex = buildIndex;
    pendingLoads_.push_back({buildIndex, true, operation});
    return operation;
}

std::shared_ptr<SceneLoadOperation> World::LoadScene(int buildIndex) {
    auto operation = LoadSceneAdditive(buildIndex);
    if (operation)
        pendingLoads_.back().additive = false;
    return operation;
}

Scene& World::LoadSceneNow(int buildIndex, bool additive) {
    auto it = registeredScenes_.find(buildIndex);
    if (it == registeredScenes_.end())
        throw std::out_of_range("Scene build index " + std::to_string(buildIndex) +
                                " is not registered");
    if (!additive) {
        for (auto& scene : std::vector<Scene*>(loadedScenes()))
            if (scene != persistentScene_.get())
                UnloadScene(*scene);
    }
    scenes_.push_back(std::make_unique<Scene>(it->second.name, buildIndex));
    Scene& scene = *scenes_.back();
    if (!additive || !activeScene_)
        activeScene_ = &scene;
    BuildScene(scene, it->second);
    return scene;
}

void World::BuildScene(Scene& scene, const RegisteredScene& registered) {
    Scene* previous = buildingScene_;
    buildingScene_ = &scene;
    {
        CreationBatch batch(*this);
        try {
            registered.builder(*this, scene);
        } catch (...) {
            buildingScene_ = previous;
            throw;
        }
        buildingScene_ = previous;
    }
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), -1));
    return *scenes_.back();
}

void World::UnloadScene(Scene& scene) {
    for (GameObject* root : std::vector<GameObject*>(scene.roots_))
        DestroyImmediate(*root);
    if (activeScene_ == &scene)
        activeScene_ = nullptr;
    std::erase_if(scenes_, [&](const auto& owned) { return owned.get() == &scene; });
}

Scene& World::activeScene() {
    if (!activeScene_) {
        if (scenes_.empty())
            scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        activeScene_ = scenes_.front().get();
    }
    return *activeScene_;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> scenes;
    for (const auto& scene : scenes_)
        scenes.push_back(scene.get());
    if (persistentScene_)
        scenes.push_back(persistentScene_.get());
    return scenes;
}

Scene* World::FindScene(int buildIndex) const {
    for (const auto& scene : scenes_)
        if (scene->buildIndex() == buildIndex)
            return scene.get();
    return nullptr;
}

void World::DontDestroyOnLoad(GameObject& object) {
    if (object.transform().parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects: " + object.ScenePath(),
                     &object);
        return;
    }
    if (!persistentScene_)
        persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    if (object.scene_ == persistentScene_.get())
        return;
    DetachFromParentOrScene(object);
    object.scene_ = persistentScene_.get();
    persistentScene_->roots_.push_back(&object);
}

void World::ProcessSceneLoads() {
    std::vector<PendingLoad> loads;
    loads.swap(pendingLoads_);
    for (PendingLoad& load : loads) {
        try {
            load.operation->scene = &LoadSceneNow(load.buildIndex, load.additive);
        } catch (const std::exception& e) {
            Log::Error(std::string("Scene load failed: ") + e.what());
        }
        load.operation->progress = 1.f;
        load.operation->isDone = true;
    }
}

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& object) {
        if (!found && object.CompareTag(tag))
            found = &object;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag))
            found.push_back(&object);
    });
    return found;
}

GameObject* World::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (Scene* scene : loadedScenes()) {
        for (GameObject* root : scene->roots()) {
            if (root->name() != rootName || !root->activeInHierarchy())
                continue;
            if (slash == std::string_view::npos)
                return root;
            Transform* t = root->transform().Find(path.substr(slash + 1));
            if (t && t->gameObject().activeInHierarchy())
                return &t->gameObject();
        }
    }
    return nullptr;
}

// --- frame

void World::Step(float realSeconds) {
    if (quit_)
        return;
    const float scaled = clock_.BeginFrame(realSeconds);
    RunPendingStarts();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->BeginFrame();

    fixedAccumulator_ += scaled;
    while (fixedAccumulator_ >= Clock::kFixedDeltaTime * 0.9999f) {
        fixedAccumulator_ -= Clock::kFixedDeltaTime;
        clock_.EnterFixedStep();
        RunFrameList(fixedUpdateList_, &Component::FixedUpdate);
        for (std::size_t i = 0; i < systems_.size(); ++i)
            systems_[i]->FixedStep(Clock::kFixedDeltaTime);
        clock_.LeaveFixedStep();
    }

    RunPendingStarts();
    RunFrameList(updateList_, &Component::Update);
    routines_.Tick();
    invoker_.Tick();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterUpdate();
    RunFrameList(lateUpdateList_, &Component::LateUpdate);
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->AfterLateUpdate();

    ProcessDeferredDestroys();
    ProcessSceneLoads();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->EndOfFrame();
    objectGraveyard_.clear();
    componentGraveyard_.clear();
}

void World::Quit() {
    if (quit_)
        return;
    quit_ = true;
    std::vector<std::pair<Component*, ObjectId>> receivers;
    ForEachObject(false, [&](GameObject& object) {
        for (const auto& c : object.components())
            if (c->awoken_)
                receivers.emplace_back(c.get(), c->id());
    });
    for (auto& [component, id] : receivers)
        if (ObjectRegistry::IsAlive(id))
            RunHook(*component, [&] { component->OnApplicationQuit(); });
    DestroyAllObjects();
    for (std::size_t i = 0; i < systems_.size(); ++i)
        systems_[i]->OnQuit();
}

void World::DestroyAllObjects() {
    for (Scene* scene : loadedScenes())
        for (GameObject* root : std::vector<GameObject*>(scene->roots_))
            DestroyImmediate(*root);
}

}  // namespace hexisle
