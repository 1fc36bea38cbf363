// Tap paths: scene paths that name one object even where siblings share a name, so a control
// client can tap any button the state answer lists.
#pragma once

#include <string>
#include <string_view>

namespace hexisle {

class GameObject;
class World;

// The scene path, with "[k]" after a name that k earlier siblings (or earlier active roots)
// share: the store's two cells are "StoreCell" and "StoreCell[1]". An object with a unique
// name keeps its plain scene path.
[[nodiscard]] std::string TapPath(const GameObject& object);

// The object a tap path names, active in the hierarchy; none for a hidden or unknown one.
// A path that World::Find finds means what it finds there, brackets and all.
[[nodiscard]] GameObject* FindByTapPath(const World& world, std::string_view path);

}  // namespace hexisle
