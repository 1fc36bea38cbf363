// The F1 debug inspector: scene hierarchy, the selected object's components, the settings store
// and the last log lines, as ImGui windows.
#pragma once

#include <string>

#include "draw/debug_view/log_tail.hpp"
#include "platform/scene/ref.hpp"

namespace hexisle {

class Component;
class GameObject;
class World;

class DebugView {
  public:
    // Draws its windows into the current ImGui frame.
    void Draw(World& world, float frameMilliseconds);

    [[nodiscard]] GameObject* selected() const noexcept { return selected_.get(); }
    void Select(GameObject* object) noexcept { selected_ = object; }

  private:
    void DrawHierarchy(World& world);
    void DrawNode(GameObject& object);
    void DrawSelection();
    static void DrawComponent(Component& component);
    static void DrawSettings(World& world);
    void DrawLog();

    Ref<GameObject> selected_;
    LogTail log_;
};

// A component's class name, without the namespace.
[[nodiscard]] std::string ClassNameOf(const Component& component);

}  // namespace hexisle
