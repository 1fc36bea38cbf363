// HexRoster: the hierarchy-order search over the announced hexes, which visits only the
// objects on the way from the root to a hex.
#include "world/hex_roster.hpp"

#include <unordered_set>

#include "platform/scene/game_object.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

struct Marks {
    std::unordered_set<const GameObject*> hexObjects;
    std::unordered_set<const GameObject*> holders;  // strict ancestors of hexes, up to the root
};

[[nodiscard]] bool IsUnder(const GameObject& object, const Transform& root) noexcept {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t == &root)
            return true;
    return false;
}

void Mark(Marks& marks, const GameObject& object, const GameObject& root) {
    if (!marks.hexObjects.insert(&object).second)
        return;
    for (const Transform* t = object.transform().parent(); t && &object != &root; t = t->parent()) {
        // Ancestors of a holder are holders already.
        if (!marks.holders.insert(&t->gameObject()).second || t == &root.transform())
            return;
    }
}

void Collect(const Marks& marks, const GameObject& node, std::vector<Hex*>& found) {
    if (marks.hexObjects.contains(&node))
        for (Hex* hex : node.GetComponents<Hex>())
            found.push_back(hex);
    if (!marks.holders.contains(&node))
        return;
    for (const Transform* child : node.transform().children()) {
        const GameObject& object = child->gameObject();
        if (marks.holders.contains(&object) || marks.hexObjects.contains(&object))
            Collect(marks, object, found);
    }
}

}  // namespace

std::vector<Hex*> HexRoster::HexesUnder(const GameObject& root) {
    std::erase_if(_announced, [](const Ref<Hex>& hex) { return !hex; });
    Marks marks;
    marks.hexObjects.reserve(_announced.size());
    for (const Ref<Hex>& hex : _announced) {
        const GameObject& object = hex.Unchecked()->gameObject();
        // An active object's ancestors are all active, so the walk below needs no more checks.
        if (object.activeInHierarchy() && IsUnder(object, root.transform()))
            Mark(marks, object, root);
    }
    std::vector<Hex*> found;
    found.reserve(marks.hexObjects.size());
    if (!marks.hexObjects.empty())
        Collect(marks, root, found);
    return found;
}

}  // namespace hexisle
