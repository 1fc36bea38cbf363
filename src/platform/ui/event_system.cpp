// Pointer routing over the canvases' rectangles and delivery to the receivers' handlers.
#include "platform/ui/event_system.hpp"

#include <algorithm>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/camera/camera.hpp"
#include "platform/core/log.hpp"
#include "platform/display/enabled_set.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_screen_mapping.hpp"
#include "platform/ui/rect_transform.hpp"

namespace hexisle {
namespace {

// Turns queued pointer and key input into handler calls and key flags. The Push methods only
// append; BeginFrame clears the last frame's key edges, syncs the root canvases and then plays the
// queue in order. RouteAt finds the receiver of a pointer down, which presses_ keeps with its
// camera: later moves and the release go to that receiver wherever the pointer is, and a click
// follows only if the release routes back to it. Deliver runs the handlers through the world's
// RunHook.
bool IsEnabledReceiver(ComponentKinds& kinds, const GameObject& object, bool clicksOnly) {
    for (const auto& component : object.components()) {
        const ComponentKind& kind = kinds.Of(*component);
        if ((clicksOnly ? kind.click : kind.receiver()) && component->isActiveAndEnabled())
            return true;
    }
    return false;
}

struct HitTraits {
    bool catchesPointer = false;
    bool letsPointerThrough = false;  // a canvas group here passes the pointer to what is below
};

// Only enabled components count, so a disabled CanvasGroup neither passes the pointer through nor
// hides its subtree from it. The kind flags describe the component's exact class, which is what
// allows the static_casts here.
HitTraits Classify(ComponentKinds& kinds, const GameObject& object) {
    HitTraits traits;
    for (const auto& component : object.components()) {
        const ComponentKind& kind = kinds.Of(*component);
        if (!(kind.graphic || kind.canvasGroup || kind.receiver()) ||
            !component->isActiveAndEnabled())
            continue;
        if (kind.graphic)
            traits.catchesPointer =
                traits.catchesPointer || static_cast<const Graphic&>(*component).raycastTarget();
        if (kind.canvasGroup)
            traits.letsPointerThrough =
                traits.letsPointerThrough ||
                !static_cast<const CanvasGroup&>(*component).blocksRaycasts();
        if (kind.receiver())
            traits.catchesPointer = true;
    }
    return traits;
}

// Starts at the hit itself and climbs, so a press on a caption inside a button reaches the button.
// An object whose receivers are all disabled is passed over in favour of one further up.
GameObject* NearestReceiver(ComponentKinds& kinds, GameObject& hit) {
    for (Transform* t = &hit.transform(); t; t = t->parent())
        if (IsEnabledReceiver(kinds, t->gameObject(), false))
            return &t->gameObject();
    return nullptr;
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position (5,
// 0, 0), the local point (1, 0, 0) lands at (7, 0, 0) in the parent.
glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.f), t.localScale());
}

// Calls `call` on every enabled component of `receiver` that implements Handler. The list is
// taken first, so handlers may add, remove or destroy components as they run.
template <class Handler, class Call>
void Deliver(World& world, GameObject& receiver, Call&& call) {
    std::vector<Ref<Component>> targets;
    for (const auto& component : receiver.components())
        if (dynamic_cast<Handler*>(component.get()))
            targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets) {
        // Looked up again for each target, because an earlier handler may have destroyed or
        // disabled this one.
        Component* component = target.get();
        if (!component || !component->isActiveAndEnabled())
            continue;
        world.RunHook(*component, [&] { call(*dynamic_cast<Handler*>(component)); });
    }
}

}  // namespace

// --- queue

void EventSystem::PushPointerDown(int pointerId, glm::vec2 screenPosition) {
    queue_.push_back({InputKind::PointerDown, pointerId, screenPosition});
}
void EventSystem::PushPointerMove(int pointerId, glm::vec2 screenPosition) {
    queue_.push_back({InputKind::PointerMove, pointerId, screenPosition});
}
void EventSystem::PushPointerUp(int pointerId, glm::vec2 screenPosition) {
    queue_.push_back({InputKind::PointerUp, pointerId, screenPosition});
}
void EventSystem::PushKeyDown(Key key) {
    // Keys at or past kKeyCount are dropped here, so KeyDown and KeyUp can index their flags
    // without a check.
    if (Index(key) < kKeyCount)
        queue_.push_back({InputKind::KeyDown, 0, {}, key});
}
void EventSystem::PushKeyUp(Key key) {
    if (Index(key) < kKeyCount)
        queue_.push_back({InputKind::KeyUp, 0, {}, key});
}

// --- frame

void EventSystem::BeginFrame() {
    // Key edges last one frame, while held_ carries over until the key comes up.
    pressed_.reset();
    released_.reset();
    // With routing off, waiting input is discarded and open presses are forgotten without
    // OnPointerUp; held keys are let go without a released_ flag.
    if (!routing_) {
        OnQuit();
        return;
    }
    // Done before the input is played, so hits are tested against this frame's placement.
    for (Canvas* canvas : RootCanvasesTopFirst())
        canvas->SyncToScreen();

    // Input pushed by a handler waits for the next frame.
    std::vector<Input> inputs;
    inputs.swap(queue_);
    for (const Input& input : inputs) {
        switch (input.kind) {
            case InputKind::PointerDown:
                PointerDown(input.pointerId, input.position);
                break;
            case InputKind::PointerMove:
                PointerMove(input.pointerId, input.position);
                break;
            case InputKind::PointerUp:
                PointerUp(input.pointerId, input.position, true);
                break;
            case InputKind::KeyDown:
                KeyDown(input.key);
                break;
            case InputKind::KeyUp:
                KeyUp(input.key);
                break;
        }
    }
}

void EventSystem::OnQuit() {
    queue_.clear();
    presses_.clear();
    held_.reset();
}

// --- routing

std::vector<Canvas*> EventSystem::RootCanvasesTopFirst() const {
    std::vector<Canvas*> roots;
    if (const auto* canvases = world().FindSystem<EnabledSet<Canvas>>())
        for (Canvas* canvas : canvases->Members())
            if (canvas->isRootCanvas() && dynamic_cast<RectTransform*>(&canvas->transform()))
                roots.push_back(canvas);
    // Reversing and then sorting stably puts the later member first among equal orders: members A,
    // B, C with orders 0, 0, 1 become C, B, A.
    std::reverse(roots.begin(), roots.end());
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() > b->sortingOrder();
    });
    return roots;
}

// Tries the canvases from the top and returns the first receiver that takes clicks. One that takes
// no clicks, such as a drag area, is only remembered, and is returned if the search ends without a
// click receiver. The route carries the canvas's camera, so later events of the press can map
// through it.
std::optional<EventSystem::Route> EventSystem::RouteAt(glm::vec2 screenPosition) const {
    std::optional<Route> dragArea;
    for (Canvas* canvas : RootCanvasesTopFirst()) {
        Camera* camera = canvas->eventCamera();
        const ScreenLine line(screenPosition, camera);
        std::vector<GameObject*> hits;  // hierarchy order: bottom-most first
        // Matrices and rectangles are carried down, so no node climbs its parent chain.
        auto walk = [&](auto&& self, GameObject& node, const glm::mat4& parentToWorld,
                        const Rect& parentRect) -> void {
            if (!node.activeInHierarchy())
                return;
            const HitTraits traits = Classify(kinds_, node);
            // Returning here skips the children too, so a group that lets the pointer through does
            // so for its whole subtree.
            if (traits.letsPointerThrough)
                return;
            const Transform& t = node.transform();
            const glm::mat4 toWorld = parentToWorld * LocalMatrix(t);
            const auto* rect =
                kinds_.Of(t).rectTransform ? static_cast<const RectTransform*>(&t) : nullptr;
            const Rect own = rect ? rect->RectWithin(parentRect) : Rect{};
            if (rect && traits.catchesPointer) {
                // The inverse brings the pointer's line into the node's own space, where its
                // rectangle can be tested without regard to rotation or scale. It is computed only
                // for nodes that catch the pointer.
                const std::optional<glm::vec2> local = line.MeetLocalPlane(glm::inverse(toWorld));
                if (local && own.Contains(*local))
                    hits.push_back(&node);
            }
            // Children are visited even when the pointer misses this node, so one that sticks out
            // of its parent's rectangle can still be hit.
            for (Transform* child : t.children())
                self(self, child->gameObject(), toWorld, own);
        };
        // A root canvas may sit under plain objects, whose combined transform has to seed the
        // walk.
        const Transform* above = canvas->transform().parent();
        walk(walk, canvas->gameObject(), above ? above->localToWorldMatrix() : glm::mat4(1.f),
             canvas->rectTransform().parentRect());

        // The walk adds parents before children and earlier siblings before later ones, so going
        // backwards meets the top-most hit first.
        for (auto it = hits.rbegin(); it != hits.rend(); ++it) {
            GameObject* receiver = NearestReceiver(kinds_, **it);
            // A graphic with no receiver at or above it blocks everything beneath, lower canvases
            // included; only a drag area already found over it can still take the press.
            if (!receiver)
                return dragArea;
            // With a drag-only panel over a button, the panel is kept in dragArea, then the
            // button's hit arrives here and wins.
            if (IsEnabledReceiver(kinds_, *receiver, true))
                return Route{receiver, camera};
            if (!dragArea)
                dragArea = Route{receiver, camera};
        }
    }
    return dragArea;
}

GameObject* EventSystem::FindReceiver(glm::vec2 screenPosition) const {
    const std::optional<Route> route = RouteAt(screenPosition);
    return route ? route->receiver : nullptr;
}

bool EventSystem::IsPointerPressed(int pointerId) const {
    // True also for a press that met no receiver, since PointerDown records those as well.
    return presses_.contains(pointerId);
}

GameObject* EventSystem::PressedReceiver(int pointerId) const {
    auto it = presses_.find(pointerId);
    // Null when the pointer is not down, when its press met nothing, or when the receiver has
    // since been destroyed.
    return it == presses_.end() ? nullptr : it->second.receiver.get();
}

// --- delivery

PointerEvent EventSystem::MakeEvent(int pointerId, const Press& press, glm::vec2 previous) const {
    return {pointerId, press.position, press.pressPosition, press.position - previous,
            press.camera.get()};
}

void EventSystem::PointerDown(int pointerId, glm::vec2 position) {
    if (presses_.contains(pointerId)) {
        // The front-end lost a release: end the old press without a click.
        Log::Warning("Pointer " + std::to_string(pointerId) + " went down twice; releasing it");
        // Ends at the last known position, so its delta is zero, and frees the entry for the new
        // press.
        PointerUp(pointerId, presses_.at(pointerId).position, false);
    }
    const std::optional<Route> route = RouteAt(position);
    Press press{route ? Ref<GameObject>(route->receiver) : Ref<GameObject>(),
                route ? Ref<Camera>(route->camera) : Ref<Camera>(), position, position};
    // Stored before delivery, so a handler that asks about this pointer finds it pressed. A press
    // on nothing is stored too, which keeps a later move onto a receiver from starting one there.
    presses_[pointerId] = press;
    if (!route)
        return;
    const PointerEvent event = MakeEvent(pointerId, press, position);
    Deliver<PointerDownHandler>(world(), *route->receiver,
                                [&](PointerDownHandler& h) { h.OnPointerDown(event); });
}

void EventSystem::PointerMove(int pointerId, glm::vec2 position) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end())
        return;
    const glm::vec2 previous = it->second.position;
    // Updated even when the receiver is gone or inactive, so each delta spans one move: x going
    // 10, 14, 20 gives 4 and then 6.
    it->second.position = position;
    GameObject* receiver = it->second.receiver.get();
    if (!receiver || !receiver->activeInHierarchy())
        return;
    const PointerEvent event = MakeEvent(pointerId, it->second, previous);
    Deliver<DragHandler>(world(), *receiver, [&](DragHandler& h) { h.OnDrag(event); });
}

void EventSystem::PointerUp(int pointerId, glm::vec2 position, bool mayClick) {
    auto it = presses_.find(pointerId);
    if (it == presses_.end())
        return;
    // Copied and erased before any handler runs: the pointer already counts as up inside
    // OnPointerUp, and what handlers do to presses_ cannot disturb this release.
    Press press = it->second;
    presses_.erase(it);
    const glm::vec2 previous = press.position;
    press.position = position;
    GameObject* receiver = press.receiver.get();
    if (!receiver || !receiver->activeInHierarchy())
        return;
    const PointerEvent event = MakeEvent(pointerId, press, previous);
    Deliver<PointerUpHandler>(world(), *receiver,
                              [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    // The receiver is checked again because an OnPointerUp handler may have destroyed it. Routing
    // is done afresh at the release point: sliding off the receiver gives no click, while sliding
    // off and back does.
    if (!mayClick || !press.receiver || FindReceiver(position) != press.receiver.get())
        return;
    Deliver<PointerClickHandler>(world(), *press.receiver,
                                 [&](PointerClickHandler& h) { h.OnPointerClick(event); });
}

void EventSystem::KeyDown(Key key) {
    if (held_[Index(key)])
        return;  // key repeat
    held_[Index(key)] = true;
    // A key that goes down and up within one frame ends with pressed_ and released_ both set and
    // held_ clear, so a quick tap is not lost.
    pressed_[Index(key)] = true;
}

void EventSystem::KeyUp(Key key) {
    // A release whose key is not held, as after OnQuit has cleared held_, leaves no released_
    // flag.
    if (!held_[Index(key)])
        return;
    held_[Index(key)] = false;
    released_[Index(key)] = true;
}

}  // namespace hexisle
