// World: owns the scenes and their objects, runs the lifecycle moments and steps the frame.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/clock.hpp"
#include "platform/core/log.hpp"
#include "platform/routines/invoker.hpp"
#include "platform/routines/routine_scheduler.hpp"
#include "platform/scene/frame_list.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/world_system.hpp"

namespace hexisle {

// One frame, in order: pending Starts; BeginFrame of systems (input); fixed steps of 0.02 s of
// scaled time, each FixedUpdate then the systems' FixedStep (physics); Update; routines; delayed
// invocations; AfterUpdate of systems (tweens); LateUpdate; AfterLateUpdate (cameras); end of
// frame: deferred destroys, scene loads, EndOfFrame of systems (settings flush).
//
// Lifecycle: Awake when a component first finds its object active in the hierarchy; OnEnable each
// time it becomes enabled and active; Start once before its first Update; OnDisable when it stops
// being enabled and active; OnDestroy only if Awake ran. Objects built together (a prefab, a scene)
// get Awake/OnEnable by execution order, then hierarchy order, once the whole tree exists.
//
// Changes to a tree that is being destroyed (new children, new components, re-parenting) are
// refused with a std::logic_error naming the object. Tear-down (unloading a scene, quitting,
// the world's end) destroys the last root first.
class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that game code without a scene object at hand (singleton lookups) searches.
    [[nodiscard]] static World* Current() noexcept;
    void MakeCurrent() noexcept;
    // Moves on whenever a component is attached in any world: a search that found nothing stays
    // answered until then.
    [[nodiscard]] static std::uint64_t ComponentEpoch() noexcept;

    [[nodiscard]] Clock& clock() noexcept { return clock_; }
    [[nodiscard]] const Clock& clock() const noexcept { return clock_; }
    [[nodiscard]] RoutineScheduler& routines() noexcept { return routines_; }
    [[nodiscard]] Invoker& invoker() noexcept { return invoker_; }

    // --- objects
    template <class TransformT = Transform>
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A builder that throws leaves nothing behind: the partial tree is destroyed, the error
    // passed on.
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, glm::vec3 position, glm::quat rotation,
                            Transform* parent = nullptr);
    // Built once, inactive, outside every scene, so designer values can be read.
    [[nodiscard]] const GameObject& PrefabSample(const Prefab& prefab);

    // At the end of the frame (or after `delaySeconds` of game time); the object keeps running
    // its moments until then.
    void Destroy(GameObject& object, float delaySeconds = 0.f);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);

    // Defers Awake/OnEnable of everything created until the outermost batch ends.
    class CreationBatch {
      public:
        explicit CreationBatch(World& world) : world_(world) { world_.BeginBatch(); }
        ~CreationBatch() { world_.EndBatch(); }
        CreationBatch(const CreationBatch&) = delete;
        CreationBatch& operator=(const CreationBatch&) = delete;

      private:
        World& world_;
    };

    // --- scenes
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    // Built at the end of this frame; the operation is done from then on. A build index that is
    // not registered, or a builder that throws, logs an error and leaves the operation failed
    // and never done (a partly built scene is unloaded).
    std::shared_ptr<SceneLoadOperation> LoadSceneAdditive(int buildIndex);
    // Replaces every loaded scene but the objects marked to survive; at the end of the frame.
    std::shared_ptr<SceneLoadOperation> LoadScene(int buildIndex);
    // Builds a registered scene now, outside the frame (tests, start-up); throws for an unknown
    // build index and passes on a builder's error after unloading the partial scene.
    Scene& LoadSceneNow(int buildIndex, bool additive = true);
    Scene& CreateScene(std::string name);
    void UnloadScene(Scene& scene);
    [[nodiscard]] Scene& activeScene();
    void SetActiveScene(Scene& scene) noexcept { activeScene_ = &scene; }
    // Loaded scenes in load order, then the scene of objects that survive loads.
    [[nodiscard]] std::vector<Scene*> loadedScenes() const;
    [[nodiscard]] Scene* FindScene(int buildIndex) const;
    void DontDestroyOnLoad(GameObject& object);

    // --- search, in hierarchy order over the loaded scenes
    template <class T>
    [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* FindObjectOfType(bool includeInactive = false) const;
    [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    // An active object by scene path, e.g. "Canvas/CoinTab/Label".
    [[nodiscard]] GameObject* Find(std::string_view path) const;
    // Visits objects in hierarchy order. A visitor returning bool stops the walk with true.
    // It must not change the hierarchy; collect first, then act.
    template <class Visitor>
    void ForEachObject(bool includeInactive, Visitor&& visit) const;
    [[nodiscard]] std::size_t objectCount() const noexcept { return objects_.size(); }

    // --- frame
    void Step(float realSeconds);
    void Quit();
    [[nodiscard]] bool hasQuit() const noexcept { return quit_; }

    // --- systems
    template <class T>
    T& System();
    template <class T>
    [[nodiscard]] T* FindSystem() const;
    template <class T>
    T& Install(std::unique_ptr<T> system);

    // Runs one moment of a component; an exception is logged with the component as context.
    template <class F>
    void RunHook(Component& component, F&& hook);

    // --- used by GameObject, Behaviour and Transform
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Reparent(Transform& transform, Transform* parent, bool worldPositionStays);
    [[nodiscard]] int RootIndex(const GameObject& root) const;
    void SetRootIndex(GameObject& root, int index);
    void OnComponentAttached(Component& component);

  private:
    friend class GameObject;

    // The order is copied in so that sorting never has to visit the components.
    struct FrameEntry {
        explicit FrameEntry(Component& c) noexcept
            : component(&c), id(c.id()), order(c.executionOrder()) {}

        Component* component = nullptr;
        ObjectId id;
        int order = 0;
    };
    // The buffers of one RefreshActivity call, kept for the next one at the same depth.
    struct ActivityScratch {
        std::vector<GameObject*> turnedOn;
        std::vector<GameObject*> turnedOff;
        std::vector<Component*> leaving;
        std::vector<FrameEntry> arriving;

        void Clear() noexcept {
            turnedOn.clear();
            turnedOff.clear();
            leaving.clear();
            arriving.clear();
        }
    };
    struct PendingLoad {
        int buildIndex;
        bool additive;
        std::shared_ptr<SceneLoadOperation> operation;
    };
    struct RegisteredScene {
        std::string name;
        SceneBuilder builder;
    };

    GameObject& NewObject(std::string name, Transform* parent);
    void FinishObject(GameObject& object, Transform* parent);
    void BeginBatch() noexcept {
        if (batchDepth_++ == 0)
            batchStartSeq_ = ObjectRegistry::NextInstanceId();
    }
    void EndBatch();
    // The highest object above (or at) `object` that the open batch made, or `object`.
    [[nodiscard]] GameObject& TopMadeInBatch(GameObject& object) const noexcept;
    // The batch's components at or below `top`, in hierarchy order, taken out of the batch.
    static void CollectMadeInBatch(GameObject& top, std::vector<FrameEntry>& ordered);
    // The same from the roots of every tree the batch touched; `created` becomes the ordered list.
    void CollectBatchFromRoots(std::vector<FrameEntry>& created) const;
    void Activate(std::vector<FrameEntry>& components);
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void QueueStart(Component& component);
    void RunPendingStarts();
    // After its Start: a component with nothing more to hear leaves its object's loud count.
    static void BecomeQuietIfDone(Component& c, ObjectId id) noexcept;
    void RunFrameList(FrameList& list, void (Component::*hook)());
    void RefreshActivity(GameObject& object);
    void SortRootsInHierarchyOrder(std::vector<GameObject*>& roots) const;
    void RefuseIfDestroying(const GameObject& object, const char* change) const;
    void DetachFromParentOrScene(GameObject& object);
    void ProcessDeferredDestroys();
    void ProcessSceneLoads();
    void BuildScene(Scene& scene, const RegisteredScene& registered);
    void DestroyAllObjects();
    void DestroyRoots(Scene& scene);
    [[nodiscard]] Scene& SceneForNewRoots();
    static void SortByExecutionOrder(std::vector<FrameEntry>& entries);
    // A small number per system class, handed out on first use and shared by every world.
    [[nodiscard]] static std::size_t NextSystemSlot() noexcept;
    template <class T>
    [[nodiscard]] static std::size_t SystemSlotOf() noexcept {
        static const std::size_t slot = NextSystemSlot();
        return slot;
    }

    Clock clock_;
    RoutineScheduler routines_{clock_};
    Invoker invoker_{clock_};

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<GameObject>> objectGraveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> sampleScene_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    std::map<int, RegisteredScene> registeredScenes_;
    std::vector<PendingLoad> pendingLoads_;
    std::unordered_map<const void*, std::pair<Prefab, GameObject*>> samples_;

    int batchDepth_ = 0;
    std::vector<FrameEntry> batchComponents_;
    std::vector<FrameEntry> pendingStarts_;
    std::vector<ObjectId> pendingDestroys_;
    std::vector<std::unique_ptr<ActivityScratch>> activityScratch_;
    std::size_t activityDepth_ = 0;
    FrameList updateList_;
    FrameList fixedUpdateList_;
    FrameList lateUpdateList_;
    // The first instance id of the outermost open batch: an object whose transform has a later
    // one was made in it.
    std::int64_t batchStartSeq_ = 0;
    float fixedAccumulator_ = 0.f;
    bool quit_ = false;

    // Indexed by SystemSlotOf<T>(): a look-up is one load, with no hashing of type names.
    std::vector<WorldSystem*> systemsBySlot_;
    std::vector<std::unique_ptr<WorldSystem>> systems_;
};

// --- templates

template <class TransformT>
GameObject& World::CreateObject(std::string name, Transform* parent) {
    GameObject& object = NewObject(std::move(name), parent);
    auto transform = std::make_unique<TransformT>();
    object.transform_ = transform.get();
    object.AttachComponent(std::move(transform), ComponentClass::Of<TransformT>());
    FinishObject(object, parent);
    return object;
}

template <class Visitor>
void World::ForEachObject(bool includeInactive, Visitor&& visit) const {
    // Returns true once the visitor asks to stop.
    auto walk = [&](auto&& self, GameObject& object) -> bool {
        if (!includeInactive && !object.activeInHierarchy())
            return false;
        if constexpr (std::is_same_v<std::invoke_result_t<Visitor&, GameObject&>, bool>) {
            if (visit(object))
                return true;
        } else {
            visit(object);
        }
        for (Transform* child : object.transform().children())
            if (self(self, child->gameObject()))
                return true;
        return false;
    };
    for (Scene* scene : loadedScenes())
        for (GameObject* root : scene->roots())
            if (walk(walk, *root))
                return;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> found;
    ForEachObject(includeInactive, [&found](GameObject& object) {
        for (std::size_t i = 0; i < object.components_.size(); ++i)
            if (T* match = object.ComponentAs<T>(i))
                found.push_back(match);
    });
    return found;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    T* found = nullptr;
    ForEachObject(includeInactive, [&found](GameObject& object) {
        for (std::size_t i = 0; i < object.components_.size(); ++i)
            if ((found = object.ComponentAs<T>(i)))
                return true;
        return false;
    });
    return found;
}

template <class T>
T& World::System() {
    if (T* existing = FindSystem<T>())
        return *existing;
    return Install(std::make_unique<T>(*this));
}

template <class T>
T* World::FindSystem() const {
    const std::size_t slot = SystemSlotOf<T>();
    return slot < systemsBySlot_.size() ? static_cast<T*>(systemsBySlot_[slot]) : nullptr;
}

template <class T>
T& World::Install(std::unique_ptr<T> system) {
    T& installed = *system;
    const std::size_t slot = SystemSlotOf<T>();
    if (systemsBySlot_.size() <= slot)
        systemsBySlot_.resize(slot + 1, nullptr);
    if (WorldSystem* existing = systemsBySlot_[slot]) {
        for (auto& owned : systems_)
            if (owned.get() == existing)
                owned = std::move(system);
    } else {
        systems_.push_back(std::move(system));
    }
    systemsBySlot_[slot] = &installed;
    return installed;
}

template <class F>
void World::RunHook(Component& component, F&& hook) {
    try {
        hook();
    } catch (const std::exception& e) {
        Log::Error(e.what(), &component);
    } catch (...) {
        Log::Error("Unknown exception", &component);
    }
}

}  // namespace hexisle
