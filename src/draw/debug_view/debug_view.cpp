// The debug view's windows over the engine's objects; edits go through the objects' own setters.
#include "draw/debug_view/debug_view.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <variant>

#include <imgui.h>

#include "platform/audio/audio_source.hpp"
#include "platform/camera/camera.hpp"
#include "platform/camera/virtual_camera.hpp"
#include "platform/particles/particle_system.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Dear ImGui identifies a window by its title, so changing one of these strings also makes it
// forget that window's remembered place and size.
constexpr const char* kHierarchyWindow = "Hierarchy";
constexpr const char* kSelectionWindow = "Object";
constexpr const char* kSettingsWindow = "Settings store";
constexpr const char* kLogWindow = "Log";
constexpr const char* kNamespacePrefix = "hexisle::";

// Info shares the return below the switch, which also catches a value outside the enum.
ImVec4 LevelColor(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return {1.f, 0.8f, 0.3f, 1.f};
        case LogLevel::Error:
            return {1.f, 0.4f, 0.4f, 1.f};
        case LogLevel::Info:
            break;
    }
    return {0.85f, 0.85f, 0.85f, 1.f};
}

// ColorEdit4 writes four floats starting at x, so Color must keep its four channels contiguous.
// The setter runs only in a frame where the widget reports an edit, so merely showing a color
// changes nothing.
void EditColor(const char* label, ColorProperty& property) {
    Color color = property.color();
    if (ImGui::ColorEdit4(label, &color.x))
        property.SetColor(color);
}

// Each row edits a local copy and hands it to the setter only when the widget reports a change.
// The object is read afresh every frame, so values moved by the game show up here too.
void DrawTransform(Transform& t) {
    glm::vec3 position = t.localPosition();
    if (ImGui::DragFloat3("position", &position.x, 0.05f))
        t.SetLocalPosition(position);
    glm::vec3 euler = t.localEulerAngles();
    // The third argument is the change per pixel dragged: 10 pixels turn the object by 5 degrees
    // here, and move it by 0.5 in the position row.
    if (ImGui::DragFloat3("rotation", &euler.x, 0.5f))
        t.SetLocalEulerAngles(euler);
    glm::vec3 scale = t.localScale();
    if (ImGui::DragFloat3("scale", &scale.x, 0.01f))
        t.SetLocalScale(scale);
    // Read after the setters above and shown only as text; the editable position is the local one,
    // relative to the parent.
    const glm::vec3 world = t.position();
    ImGui::Text("world %.2f %.2f %.2f", world.x, world.y, world.z);
    // Interface objects carry a RectTransform in place of the plain one, so its two extra rows
    // appear only when the cast succeeds.
    if (auto* rect = dynamic_cast<RectTransform*>(&t)) {
        glm::vec2 anchored = rect->anchoredPosition();
        if (ImGui::DragFloat2("anchored", &anchored.x))
            rect->SetAnchoredPosition(anchored);
        glm::vec2 size = rect->sizeDelta();
        if (ImGui::DragFloat2("size delta", &size.x))
            rect->SetSizeDelta(size);
    }
}

}  // namespace

std::string ClassNameOf(const Component& component) {
    // On a reference to a polymorphic object typeid gives the dynamic type, so a Camera passed as
    // a Component is still named as a Camera.
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the std::free deleter. On failure it
    // returns null, which the deleter is not called for.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    // The name is copied into a string before the buffer is freed. When demangling fails the raw
    // name is used, so the result is still a usable label.
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Only a leading prefix goes: "hexisle::Camera" becomes "Camera", while the namespace inside a
    // template argument would stay.
    if (name.starts_with(kNamespacePrefix))
        name.erase(0, std::char_traits<char>::length(kNamespacePrefix));
    return name;
}

void DebugView::Draw(World& world, float frameMilliseconds) {
    // FirstUseEver applies these places and sizes only to a window that has no saved state, so
    // windows the user moved stay where they were put.
    ImGui::SetNextWindowPos({10.f, 10.f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({320.f, 420.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin(kHierarchyWindow)) {
        ImGui::Text("%.2f ms a frame, %zu objects", frameMilliseconds, world.objectCount());
        DrawHierarchy(world);
    }
    // End must follow every Begin, even one that returned false for a collapsed window; only the
    // content is conditional.
    ImGui::End();
    ImGui::SetNextWindowPos({340.f, 10.f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({360.f, 420.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin(kSelectionWindow))
        DrawSelection();
    ImGui::End();
    ImGui::SetNextWindowPos({10.f, 440.f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({320.f, 260.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin(kSettingsWindow))
        DrawSettings(world);
    ImGui::End();
    ImGui::SetNextWindowPos({340.f, 440.f}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({560.f, 260.f}, ImGuiCond_FirstUseEver);
    if (ImGui::Begin(kLogWindow))
        DrawLog();
    ImGui::End();
}

void DebugView::DrawHierarchy(World& world) {
    for (Scene* scene : world.loadedScenes()) {
        // The scene's address goes into the ID, so two loaded scenes with the same name fold
        // independently.
        ImGui::PushID(scene);
        if (ImGui::TreeNodeEx(scene->name().c_str(), ImGuiTreeNodeFlags_DefaultOpen)) {
            for (GameObject* root : scene->roots())
                DrawNode(*root);
            ImGui::TreePop();
        }
        ImGui::PopID();
    }
}

// Draws one row and recurses into the children while the row is open, so the cost follows what is
// unfolded rather than the size of the scene.
void DebugView::DrawNode(GameObject& object) {
    // OpenOnArrow leaves a single click on the label free to select the object without folding its
    // row.
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.transform().children().empty())
        flags |= ImGuiTreeNodeFlags_Leaf;
    if (selected_.get() == &object)
        flags |= ImGuiTreeNodeFlags_Selected;
    if (!object.activeInHierarchy())
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1.f));
    // The object's address is the row's ID, so siblings with equal names stay apart and a rename
    // keeps the row open. The name goes through "%s", so a percent sign in it is not read as a
    // format.
    const bool open = ImGui::TreeNodeEx(&object, flags, "%s", object.name().c_str());
    // The same test as for the push, so the style stack stays balanced. Popping before the
    // children are drawn lets each of them choose its own color.
    if (!object.activeInHierarchy())
        ImGui::PopStyleColor();
    // IsItemClicked asks about the last item submitted, so this must come before the children are
    // drawn.
    if (ImGui::IsItemClicked())
        selected_ = &object;
    // A leaf also reports itself open and pushes a tree level, so it needs the TreePop as well.
    if (open) {
        for (Transform* child : object.transform().children())
            DrawNode(child->gameObject());
        ImGui::TreePop();
    }
}

void DebugView::DrawSelection() {
    // Nothing selected gives null here, and the window shows a hint instead.
    GameObject* object = selected_.get();
    if (!object) {
        ImGui::TextUnformatted("Pick an object in the hierarchy.");
        return;
    }
    ImGui::TextWrapped("%s", object->ScenePath().c_str());
    // The checkbox edits the object's own flag. An object can be ticked here and still be grey in
    // the hierarchy, because an ancestor is inactive.
    bool active = object->activeSelf();
    if (ImGui::Checkbox("active", &active))
        object->SetActive(active);
    ImGui::Text("tag %s, layer %d", object->tag().c_str(), object->layer());
    for (const auto& component : object->components()) {
        // Components repeat labels such as "enabled" and "color"; the component's address keeps
        // those widgets from sharing an ID and reacting to each other.
        ImGui::PushID(component.get());
        if (ImGui::CollapsingHeader(ClassNameOf(*component).c_str(),
                                    ImGuiTreeNodeFlags_DefaultOpen))
            DrawComponent(*component);
        ImGui::PopID();
    }
}

// The casts are independent tests, not an else chain: a component that matches several types shows
// the rows of each, with the enabled box first. A type matched by none shows just its header.
void DebugView::DrawComponent(Component& component) {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        bool enabled = behaviour->enabled();
        if (ImGui::Checkbox("enabled", &enabled))
            behaviour->SetEnabled(enabled);
    }
    if (auto* t = dynamic_cast<Transform*>(&component))
        DrawTransform(*t);
    if (auto* renderer = dynamic_cast<MeshRenderer*>(&component)) {
        // ToString's result is copied into a std::string to get a terminated C string; that
        // temporary lives until the Text call returns.
        ImGui::Text("mesh %s, material '%s'", std::string(ToString(renderer->mesh().shape)).c_str(),
                    renderer->material().c_str());
        EditColor("color", *renderer);
    }
    if (auto* text = dynamic_cast<Text*>(&component)) {
        ImGui::TextWrapped("\"%s\"", text->text().c_str());
        int size = text->fontSize();
        // Dragging moves the size by 0.2 per pixel, so 5 pixels make one point, between 1 and 400.
        if (ImGui::DragInt("font size", &size, 0.2f, 1, 400))
            text->SetFontSize(size);
        EditColor("color", *text);
    }
    if (auto* image = dynamic_cast<Image*>(&component)) {
        ImGui::Text("sprite '%s'", image->sprite().name.c_str());
        EditColor("color", *image);
        if (image->filled())
            ImGui::Text("fill %.2f", image->fillAmount());
    }
    if (auto* button = dynamic_cast<Button*>(&component)) {
        ImGui::Text("%zu listeners, %s", button->listenerCount(),
                    button->IsInteractable() ? "interactable" : "locked");
        // Calls the button directly, without any pointer event on the game's interface.
        if (ImGui::Button("Click"))
            button->Click();
    }
    if (auto* canvas = dynamic_cast<Canvas*>(&component))
        ImGui::Text("mode %d, sorting %d, scale %.2f", static_cast<int>(canvas->renderMode()),
                    canvas->sortingOrder(), canvas->scaleFactor());
    if (auto* camera = dynamic_cast<Camera*>(&component))
        ImGui::Text("fov %.1f, clip %.2f..%.1f", camera->fieldOfView(), camera->nearClipPlane(),
                    camera->farClipPlane());
    if (auto* virtualCamera = dynamic_cast<VirtualCamera*>(&component))
        ImGui::Text("priority %d, fov %.1f", virtualCamera->priority(),
                    virtualCamera->fieldOfView());
    if (auto* source = dynamic_cast<AudioSource*>(&component))
        ImGui::Text("clip '%s', volume %.2f, %s", source->clip().name().c_str(), source->volume(),
                    source->isPlaying() ? "playing" : "silent");
    if (auto* particles = dynamic_cast<ParticleSystem*>(&component))
        ImGui::Text("%zu particles, %s", particles->particleCount(),
                    particles->isPlaying() ? "playing" : "stopped");
}

void DebugView::DrawSettings(World& world) {
    const SettingsStore& store = world.System<SettingsSystem>().store();
    ImGui::TextWrapped("%s", store.name().c_str());
    // Unlike Begin and End, EndTable may be called only when BeginTable returned true, so leaving
    // early here is the right pairing.
    if (!ImGui::BeginTable("settings", 3,
                           ImGuiTableFlags_RowBg | ImGuiTableFlags_Borders |
                               ImGuiTableFlags_ScrollY | ImGuiTableFlags_Resizable))
        return;
    ImGui::TableSetupColumn("key");
    ImGui::TableSetupColumn("type");
    ImGui::TableSetupColumn("value");
    ImGui::TableHeadersRow();
    for (const SettingsEntry& entry : store.Entries()) {
        ImGui::TableNextRow();
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(entry.key.c_str());
        ImGui::TableNextColumn();
        ImGui::TextUnformatted(std::string(ToString(entry.type())).c_str());
        ImGui::TableNextColumn();
        // The type is chosen at compile time for each alternative. Strings avoid the format
        // parser, floats are widened for "%g", and whatever remains is printed with "%d", so a new
        // alternative that is not an int needs its own branch.
        std::visit(
            [](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::string>)
                    ImGui::TextUnformatted(value.c_str());
                else if constexpr (std::is_same_v<V, float>)
                    ImGui::Text("%g", static_cast<double>(value));
                else
                    ImGui::Text("%d", value);
            },
            entry.value);
    }
    ImGui::EndTable();
}

void DebugView::DrawLog() {
    for (const LogLine& line : log_.lines()) {
        // Pushed and popped for each line, so a warning's color does not run into the next one.
        ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(line.level));
        if (line.context.empty())
            ImGui::TextWrapped("%s", line.message.c_str());
        else
            ImGui::TextWrapped("%s  [%s]", line.message.c_str(), line.context.c_str());
        ImGui::PopStyleColor();
    }
    // Follows new lines only while the view is already at the bottom; a reader who scrolled up
    // keeps their place. The 1.0 aligns the last line with the window's lower edge.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY())
        ImGui::SetScrollHereY(1.f);
}

}  // namespace hexisle
