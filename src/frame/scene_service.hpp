// SceneService<I>: the component of the current world that implements an interface a lower
// layer owns, so a game rule reaches a service above it without naming the service's class.
#pragma once

#include <cstdint>

#include "platform/scene/ref.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {

// Where a search found nothing, so it is not repeated until a component is attached somewhere.
struct SceneSearch {
    const World* missedIn = nullptr;
    std::uint64_t missedAt = 0;
};

// The first T of the current world's loaded scenes (inactive ones included), remembered in
// `found` while it lives.
template <class T>
[[nodiscard]] T* FindRemembered(Ref<T>& found, SceneSearch& search) {
    if (T* live = found.get())
        return live;
    const World* world = World::Current();
    if (!world || (world == search.missedIn && World::ComponentEpoch() == search.missedAt))
        return nullptr;
    found = world->FindObjectOfType<T>(true);
    search.missedIn = found ? nullptr : world;
    search.missedAt = World::ComponentEpoch();
    return found.get();
}

template <class I>
class SceneService {
  public:
    [[nodiscard]] static I* Find() { return FindRemembered(found_, search_); }

  private:
    static inline Ref<I> found_;
    static inline SceneSearch search_;
};

}  // namespace hexisle
