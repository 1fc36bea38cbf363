// The world's scenes: registration by build index, loading now or at the end of the frame, search.
#include <algorithm>
#include <stdexcept>

#include "platform/scene/world.hpp"

namespace hexisle {

// Registering a build index a second time replaces its name and builder.
void World::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    registeredScenes_[buildIndex] = {std::move(name), std::move(builder)};
}

// Only queues the request: ProcessSceneLoads carries it out near the end of the frame. An
// unregistered index queues nothing and comes back with failed already set, so callers can test
// the operation at once.
std::shared_ptr<SceneLoadOperation> World::LoadSceneAdditive(int buildIndex) {
    auto operation = std::make_shared<SceneLoadOperation>();
    operation->buildIndex = buildIndex;
    if (!registeredScenes_.contains(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build");
        operation->failed = true;
        return operation;
    }
    pendingLoads_.push_back({buildIndex, true, operation});
    return operation;
}

std::shared_ptr<SceneLoadOperation> World::LoadScene(int buildIndex) {
    auto operation = LoadSceneAdditive(buildIndex);
    // A failed request queued nothing, so back() would be someone else's load, or no element at
    // all.
    if (!operation->failed)
        pendingLoads_.back().additive = false;
    return operation;
}

// Throws before touching any scene when the index is unknown. A builder that throws is different:
// by then a non-additive load has already unloaded the old scenes.
Scene& World::LoadSceneNow(int buildIndex, bool additive) {
    auto it = registeredScenes_.find(buildIndex);
    if (it == registeredScenes_.end())
        throw std::out_of_range("Scene build index " + std::to_string(buildIndex) +
                                " is not registered");
    if (!additive) {
        // loadedScenes() returns its own vector, so UnloadScene can erase from scenes_ during the
        // loop.
        for (Scene* scene : loadedScenes())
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
    // Kept so that a build started inside another builder hands buildingScene_ back to the outer
    // one.
    Scene* previous = buildingScene_;
    buildingScene_ = &scene;
    {
        CreationBatch batch(*this);
        try {
            registered.builder(*this, scene);
        } catch (...) {
            // Half a scene is worse than none: nothing of it wakes, nothing of it stays.
            buildingScene_ = previous;
            // Done while the batch is still open, so the objects are destroyed before their
            // components could wake. The scene reference is dead afterwards.
            UnloadScene(scene);
            throw;
        }
        // Restored before the batch closes at the end of this block, so components that wake then
        // no longer run with this scene as the one being built.
        buildingScene_ = previous;
    }
}

Scene& World::CreateScene(std::string name) {
    scenes_.push_back(std::make_unique<Scene>(std::move(name), -1));
    return *scenes_.back();
}

// The scene is freed by the last step, so no reference to it may be used after the call.
// activeScene_ is cleared first, and activeScene() picks a replacement when next asked.
void World::UnloadScene(Scene& scene) {
    DestroyRoots(scene);
    // Roots still dying further up the stack must not point at the scene once it is gone.
    for (GameObject* root : scene.roots_)
        root->scene_ = nullptr;
    if (activeScene_ == &scene)
        activeScene_ = nullptr;
    std::erase_if(scenes_, [&](const auto& owned) { return owned.get() == &scene; });
}

// Never returns the persistent scene: the fallback is the oldest entry of scenes_, or a new empty
// scene when there is none.
Scene& World::activeScene() {
    if (!activeScene_) {
        if (scenes_.empty())
            scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
        activeScene_ = scenes_.front().get();
    }
    return *activeScene_;
}

// The persistent scene comes last, so Find prefers a match in an ordinary scene.
std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> scenes;
    scenes.reserve(scenes_.size() + 1);
    for (const auto& scene : scenes_)
        scenes.push_back(scene.get());
    if (persistentScene_)
        scenes.push_back(persistentScene_.get());
    return scenes;
}

// With several copies loaded, the one loaded first wins. Scenes without a build index carry -1,
// and the persistent scene is not searched.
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
    // Must leave the old scene's roots first, or unloading that scene would still reach the
    // object.
    DetachFromParentOrScene(object);
    object.scene_ = persistentScene_.get();
    object.parentActive_ = true;
    persistentScene_->roots_.push_back(&object);
}

void World::ProcessSceneLoads() {
    std::vector<PendingLoad> loads;
    // Loads requested while these run land in the emptied queue and wait for the next call.
    // Requests run in order: additive 1 followed by non-additive 2 builds scene 1, then unloads it
    // again.
    loads.swap(pendingLoads_);
    for (PendingLoad& load : loads) {
        try {
            load.operation->scene = &LoadSceneNow(load.buildIndex, load.additive);
            load.operation->progress = 1.f;
            load.operation->isDone = true;
        } catch (const std::exception& e) {
            Log::Error("Scene with build index " + std::to_string(load.buildIndex) +
                       " failed to load: " + e.what());
            load.operation->failed = true;
        } catch (...) {
            Log::Error("Scene with build index " + std::to_string(load.buildIndex) +
                       " failed to load");
            load.operation->failed = true;
        }
    }
}

// --- search

GameObject* World::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(false, [&](GameObject& object) {
        if (object.CompareTag(tag))
            found = &object;
        return found != nullptr;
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

// For "Canvas/Menu/Play" the slash is at 6: roots named "Canvas" are tried, each searched for
// "Menu/Play". A root without an active match does not end the search, as another may share its
// name.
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

}  // namespace hexisle
