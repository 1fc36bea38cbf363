// HexRoster: the hierarchy-order search that passes over the parts of every hex, checked
// against the number of hexes announced.
#include "world/hex_roster.hpp"

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/core/prefetch.hpp"
#include "platform/scene/component_class.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/scene/transform.hpp"
#include "world/hex.hpp"

namespace hexisle {
namespace {

// A region holds hundreds of hexes, each read through a chain of cold lines (transform, object,
// its component lists): each link is fetched for the children a few places ahead, the nearer
// ones one link further down the chain, so every read finds its line arrived.
constexpr std::size_t kTransformsAhead = 12;
constexpr std::size_t kObjectsAhead = 8;
constexpr std::size_t kListsAhead = 4;

// Inlined on purpose: GCC takes a function made only of prefetches for one without effects and
// drops its calls.
[[gnu::always_inline]] inline void FetchChain(const std::vector<Transform*>& children,
                                              std::size_t current) noexcept {
    const std::size_t count = children.size();
    if (current + kTransformsAhead < count)
        __builtin_prefetch(children[current + kTransformsAhead]);
    if (current + kObjectsAhead < count) {
        const GameObject& object = children[current + kObjectsAhead]->gameObject();
        FetchLine(&object);
        FetchLine(&object, 1);
    }
    if (current + kListsAhead < count) {
        const GameObject& object = children[current + kListsAhead]->gameObject();
        __builtin_prefetch(object.componentClasses().data());
        __builtin_prefetch(object.components().data());
    }
}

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
    for (std::size_t i = 0; i < children.size(); ++i) {
        FetchChain(children, i);
        CollectPassingOverParts(children[i]->gameObject(), found);
    }
}

}  // namespace

void HexRoster::Announce(Hex& hex) {
    hex._announcedAt = _announced.size();
    _announced.emplace_back(hex);
}

void HexRoster::FetchInitializationAhead(const Hex& hex) const noexcept {
    using Stage = Unit<Hex>::FetchStage;
    // The stage for the hex `ahead` places on, from the next one out: the farther, the earlier
    // the link.
    constexpr Stage kStages[] = {Stage::Abilities, Stage::ListContents, Stage::Lists};
    const std::size_t place = hex._announcedAt;
    if (place >= _announced.size() || _announced[place].id() != hex.id())
        return;
    for (std::size_t ahead = 1; ahead <= std::size(kStages); ++ahead) {
        if (place + ahead >= _announced.size())
            return;
        if (const Hex* next = _announced[place + ahead].get())
            next->FetchForInitialize(kStages[ahead - 1]);
    }
}

std::vector<Hex*> HexRoster::HexesUnder(const GameObject& root) {
    if (std::erase_if(_announced, [](const Ref<Hex>& hex) { return !hex; }) > 0)
        for (std::size_t i = 0; i < _announced.size(); ++i)
            _announced[i]->_announcedAt = i;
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
