// The car template: the Car with its body and its cargo display, child i showing kind i.
#include "content/car_template.hpp"

#include <string>

#include "content/island_names.hpp"
#include "content/scene_palette.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "production/car.hpp"

namespace hexisle {
namespace {

constexpr glm::vec3 kBodySize{0.3f, 0.15f, 0.45f};
constexpr float kBodyLift = 0.1f;
constexpr glm::vec3 kCargoSize{0.22f, 0.12f, 0.3f};
constexpr float kCargoLift = 0.24f;
constexpr Color kBodyColor{0.35f, 0.25f, 0.2f, 1.f};

}  // namespace

Prefab MakeCarTemplate(std::shared_ptr<const ResourcesContainer> resources, float cellSize) {
    return Prefab(std::string(kCarName), [resources = std::move(resources),
                                          cellSize](GameObject& root) {
        World& world = root.world();
        auto& car = root.AddComponent<Car>();
        car._resources = resources;
        car.speed = kCarSecondsPerHex * cellSize;
        GameObject& body = world.CreateObject("Body", &root.transform());
        body.transform().SetLocalPosition(cellSize * glm::vec3(0.f, kBodyLift, 0.f));
        body.AddComponent<MeshRenderer>(Mesh::Box(cellSize * kBodySize), kBodyColor);
        GameObject& cargo = world.CreateObject(std::string(kCargoName), &root.transform());
        cargo.transform().SetLocalPosition(cellSize * glm::vec3(0.f, kCargoLift, 0.f));
        const Mesh load = Mesh::Box(cellSize * kCargoSize);
        // In enum order: the car reveals child i for kind i.
        for (int number = 0; number < kResourceTypeCount; ++number) {
            const auto type = static_cast<ResourceType>(number);
            GameObject& shown = world.CreateObject(std::string(NameOf(type)), &cargo.transform());
            shown.AddComponent<MeshRenderer>(load, ScenePalette::PieceColor(type));
            shown.SetActive(false);
        }
        cargo.SetActive(false);
        car.resourcesContainer = cargo.transform();
    });
}

}  // namespace hexisle
