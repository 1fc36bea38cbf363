// The guide's marker: a bouncing arrow with a world label above it.
#include "content/guide_content.hpp"

#include <string>

#include "content/prop_models.hpp"
#include "interface/guide/first_minute_guide.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/type_scale.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

constexpr float kPointerSize = 1.2f;  // of the arrow, which is about a third across
constexpr glm::vec3 kLineAbove{0.f, 0.75f, 0.f};
constexpr int kLineFontSize = TypeScale::kHeading;
constexpr Color kGuideColor{1.f, 0.78f, 0.1f, 1.f};

constexpr std::string_view kPointerName = "Pointer";
constexpr std::string_view kLineName = "Line";

}  // namespace

void AddGuide(World& world, Character& worker) {
    GameObject& root = world.CreateObject(std::string(kGuideName));
    GameObject& marker = world.CreateObject(std::string(kGuideMarkerName), &root.transform());
    GameObject& pointer = world.CreateObject(std::string(kPointerName), &marker.transform());
    pointer.transform().SetLocalScale(glm::vec3(kPointerSize));
    pointer.AddComponent<MeshRenderer>(Mesh::FromModel(ArrowModel(kGuideColor)));
    GameObject& lineHolder = world.CreateObject(std::string(kLineName), &marker.transform());
    lineHolder.transform().SetLocalPosition(kLineAbove);
    auto& line = lineHolder.AddComponent<Text>();
    line.SetFontSize(kLineFontSize);
    line.SetColor(kGuideColor);
    // Over every price it points at, on a plate that reads on any tile: a newcomer reads the
    // line first.
    line.SetWorldLayout({.priority = WorldLabelLayout::kGuide, .movable = true, .badge = true});
    marker.SetActive(false);

    auto& guide = root.AddComponent<FirstMinuteGuide>();
    guide.marker = marker;
    guide.pointer = pointer.transform();
    guide.line = line;
    guide.worker = worker.transform();
}

}  // namespace hexisle
