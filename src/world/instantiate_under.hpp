// InstantiateUnder: a template's copy built under a parent inside a large tree, at a cost that
// does not grow with the tree.
#pragma once

namespace hexisle {

class GameObject;
class Prefab;
class Transform;
class World;

// The same result as World::Instantiate(prefab, &parent): the copy is the parent's last child
// with the template's local pose, and its components wake only once it is active under the
// parent. The end of a creation batch walks the whole tree that the batch touched, so a copy
// made straight under a hex would walk the entire island; it is built as a root of its own
// (switched off, so nothing wakes there) and then moved under the parent.
GameObject& InstantiateUnder(World& world, const Prefab& prefab, Transform& parent);

}  // namespace hexisle
