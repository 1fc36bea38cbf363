// HexRoster: the hierarchy-order search that passes over the parts of every hex, checked
// against the number of hexes announced.
#include "world/hex_roster.hpp"

#include <cstddef>
#include <vector>

#include "platform/scene/component_class.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

void CollectPassingOverParts(const GameObject& node, std::vector<Hex*>& found) {
    if (!node.activeInHierarchy())
        return;
    // Straight into the answer: a list per node walked would cost an allocation per hex.
    const std::size_t before = found.size();
    const auto& classes = node.componentClasses();
    for (std::size_t i = 0; i < classes.size(); ++i)
        if (Hex* hex = classes[i]->Cast<Hex>(*node.components()[i]))
            found.push_back(hex);
    if (found.size() > before)
        return;
    const std::vector<Transform*>& children = node.transform().children();
    for (const Transform* child : children)
        CollectPassingOverParts(child->gameObject(), found);
}

}  // namespace

std::vector<Hex*> HexRoster::HexesUnder(const GameObject& root) {
    std::erase_if(_announced, [](const Ref<Hex>& hex) { return !hex; });
    std::vector<Hex*> found;
    found.reserve(_announced.size());
    CollectPassingOverParts(root, found);
    // What the search finds is a part of every live hex; all of them found leaves none
    // switched off, elsewhere or inside another hex's parts, and the order is the hierarchy's.
    if (found.size() == _announced.size())
        return found;
    return root.GetComponentsInChildren<Hex>();
}

}  // namespace hexisle
