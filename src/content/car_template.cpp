// The car template: the Car with its body and its cargo display, child i showing kind i.
#include "content/car_template.hpp"

#include <string>

#include "content/island_names.hpp"
#include "content/prop_models.hpp"
#include "content/scene_palette.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"
#include "production/car.hpp"

namespace hexisle {
namespace {}  // namespace

Prefab MakeCarTemplate(std::shared_ptr<const ResourcesContainer> resources, float cellSize) {
    return Prefab(std::string(kCarName), [resources = std::move(resources), cellSize,
                                          model = CarModel()](GameObject& root) {
        World& world = root.world();
        auto& car = root.AddComponent<Car>();
        car._resources = resources;
        car.speed = kCarSecondsPerHex * cellSize;
        GameObject& body = world.CreateObject("Body", &root.transform());
        body.transform().SetLocalScale(glm::vec3(cellSize));
        body.AddComponent<MeshRenderer>(Mesh::FromModel(model));
        GameObject& cargo = world.CreateObject(std::string(kCargoName), &root.transform());
        cargo.transform().SetLocalPosition(cellSize * kCarLoadAt);
        const Mesh load = Mesh::Box(cellSize * kCarLoadSize);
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
