// Car: the chained moves of the shuttle and the loading and delivery shows.
#include "production/car.hpp"

#include <vector>

#include "frame/injections.hpp"
#include "frame/pool_manager.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "platform/tween/tweens.hpp"
#include "production/build_inventory.hpp"
#include "production/res_move_to_ability.hpp"
#include "production/resource.hpp"
#include "production/resources_container.hpp"
#include "production/tracks.hpp"
#include "world/build.hpp"

namespace hexisle {
namespace {

// Runs the car as an endless chain of tweens: Start launches the first move, each completed move
// calls MoveTo, and MoveTo picks the next point, turns round at the ends and launches the next
// move. The turn at the last point calls GrabRes and the one near the start calls GiveRes, which
// send pieces flying and switch the cargo display. ind and forward carry the chain's state from
// one move to the next.
constexpr glm::quat kUnrotated(1.f, 0.f, 0.f, 0.f);

}  // namespace

void Car::DeclareInjections(Injections& injections) {
    injections.InjectField(_poolManager);
    InitializableBehaviour::DeclareInjections(injections);
}

// Zero stands for a missing track, so the callers' test for fewer than two points covers that case
// too.
std::int32_t Car::PointCount() const {
    const Tracks* track = rail.get();
    return track ? static_cast<std::int32_t>(track->points.size()) : 0;
}

// Needs a live track, as rail is not tested here, and an index on the path, as at() throws outside
// it. Start and MoveTo check PointCount first.
glm::vec3 Car::Point(std::int32_t index) const {
    return rail->points.at(static_cast<std::size_t>(index));
}

void Car::Start() {
    if (PointCount() < 2)
        return;
    ++ind;
    MoveToPoint(ind);
}

// Each move lasts equally long whatever its length: at the default 0.1 seconds, 1 unit is covered
// at 10 units per second and 5 units at 50.
void Car::MoveToPoint(std::int32_t index) {
    const Ref<Car> self(this);
    Tweens::Of(world())
        .Move(transform(), Point(index), speed)
        .SetEase(Ease::Linear)
        .OnComplete([self] {
            if (Car* car = self.get())
                car->MoveTo();
        });
}

void Car::FacePoint(std::int32_t index) {
    transform().LookAt(Point(index));
}

void Car::MoveTo() {
    const std::int32_t count = PointCount();
    if (count < 2)
        return;
    // ind is the point just reached and becomes the next one. With four points the targets run 1,
    // 2, 3; then ind becomes 4, the car loads and ind drops to 2. From 2 it goes to 1; there ind
    // becomes 0, so the car delivers while standing at point 1.
    ind += forward ? 1 : -1;
    if (ind >= count) {
        GrabRes();
        forward = false;
        ind -= 2;
        MoveToPoint(ind);
    } else if (ind <= 0) {
        GiveRes();
        forward = true;
        // A two-point path comes back through point 0 with ind -1.
        ind = 0;
        MoveToPoint(ind);
    } else {
        MoveToPoint(ind);
        if (forward && ind < count - 1)
            FacePoint(ind + 1);
        else if (ind >= 1)
            FacePoint(ind - 1);
    }
}

void Car::GrabRes() {
    Build* supplier = generator.get();
    BuildInventory* stock = supplier ? supplier->GetAbility<BuildInventory>() : nullptr;
    if (stock && supplier->buildType == BuildType::Generator) {
        const ResourceType type = stock->GetResourceMiningType();
        ResourcesReveal(type);
        if (!stock->Resources().empty()) {
            // The first piece stays on display; the counts are TransferResources' business.
            const std::vector<Ref<Resource>> shown = stock->Resources();
            // Counts down from the last piece to index 1: of three pieces, 2 and 1 fly. shown is a
            // copy, so its indexes hold whatever TakeOffDisplay does to the stock's list.
            for (std::size_t i = shown.size(); i-- > 1;) {
                if (Resource* piece = shown[i].get()) {
                    FlyToCar(*piece);
                    stock->TakeOffDisplay(*piece);
                }
            }
        } else {
            for (const Ref<Resource>& piece : stock->GetResourcesType(type, true))
                if (Resource* live = piece.get())
                    FlyToCar(*live);
        }
    } else if (stock && supplier->buildType == BuildType::Converter) {
        const ResourceType type = stock->GetResourceTypeAuto();
        ResourcesReveal(type);
        const Transform* point = stock->pointResTransform();
        PoolManager* pool = _poolManager.get();
        if (pool && _resources) {
            PoolableObject* made = pool->CreateObject(
                _resources->resources.at(static_cast<std::size_t>(IndexOf(type))),
                point ? point->position() : stock->transform().position(), kUnrotated);
            if (Resource* piece = made ? made->GetComponent<Resource>() : nullptr)
                FlyToCar(*piece);
        }
    }
    if (Transform* cargo = resourcesContainer.get())
        cargo->gameObject().SetActive(true);
}

void Car::GiveRes() {
    Build* receiver = converter.get();
    BuildInventory* stock = receiver ? receiver->GetAbility<BuildInventory>() : nullptr;
    Transform* point = stock ? stock->pointResTransform() : nullptr;
    if (stock && !point)
        point = &stock->transform();
    PoolManager* pool = _poolManager.get();
    if (point && pool && _resources) {
        // The delivered piece is of the car's own resType, whereas GrabRes asks the supplier for
        // its type, so the two match only when the car is spawned with the supplier's type.
        PoolableObject* made =
            pool->CreateObject(_resources->resources.at(static_cast<std::size_t>(IndexOf(resType))),
                               transform().position(), kUnrotated);
        if (Resource* piece = made ? made->GetComponent<Resource>() : nullptr)
            if (auto* flight = piece->GetAbility<ResMoveToAbility>())
                flight->MoveTo({.position = point->position(),
                                .targetTransform = point,
                                .isNeedDestroy = true});
    }
    if (Transform* cargo = resourcesContainer.get())
        cargo->gameObject().SetActive(false);
}

void Car::FlyToCar(Resource& piece) {
    if (auto* flight = piece.GetAbility<ResMoveToAbility>())
        flight->MoveTo({.position = transform().position(),
                        .targetTransform = &transform(),
                        .isNeedDestroy = true});
}

void Car::ResourcesReveal(ResourceType type) {
    Transform* cargo = resourcesContainer.get();
    if (!cargo)
        return;
    // Hiding every child first leaves at most one visible. A type beyond the children shows
    // nothing: index 3 with three children fails 3 < 3.
    for (Transform* child : cargo->children())
        child->gameObject().SetActive(false);
    if (const int shown = IndexOf(type); shown < cargo->childCount())
        cargo->GetChild(shown).gameObject().SetActive(true);
}

}  // namespace hexisle
