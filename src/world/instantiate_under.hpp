// InstantiateUnder: a template's copy built under a parent inside a large tree, at a cost that
// does not grow with the tree.
#pragma once

namespace hexisle {

class GameObject;
class Prefab;
class Transform;
class World;

// The copy is the parent's last child with the template's local pose, and its components wake
// only once it is active under the parent. World::Instantiate walks no further than the copy
// it made, so the copy is built in place.
GameObject& InstantiateUnder(World& world, const Prefab& prefab, Transform& parent);

}  // namespace hexisle
