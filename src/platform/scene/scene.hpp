// Scene: a loaded set of root objects, by build index; the world keeps them in load order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hexisle {

class GameObject;
class World;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] int buildIndex() const noexcept { return buildIndex_; }
    [[nodiscard]] const std::vector<GameObject*>& roots() const noexcept { return roots_; }

  private:
    friend class World;
    std::string name_;
    int buildIndex_;
    std::vector<GameObject*> roots_;
};

// Builds a scene's objects, as a scene file would; runs inside one creation batch.
using SceneBuilder = std::function<void(World&, Scene&)>;

// Returned by an asynchronous load; done at the end of the frame in which the load completes.
// A load that fails is never done: it reports `failed`, and waiting on it waits forever.
struct SceneLoadOperation {
    int buildIndex = -1;
    bool isDone = false;
    bool failed = false;
    float progress = 0.f;
    Scene* scene = nullptr;
};

}  // namespace hexisle
