// Tap paths: written by counting same-named siblings, read back segment by segment.
#include "app/control_paths.hpp"

#include <charconv>
#include <optional>
#include <vector>

#include "platform/scene/game_object.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

// Converts between scene objects and text paths that can tell same-named siblings apart. TapPath
// climbs from the object to its root and counts the namesakes before it at each level.
// FindByTapPath tries the world's plain lookup first, then walks down segment by segment with the
// index that ReadSegment splits off. Both number roots through ActiveRoots, so showing or hiding a
// root between writing and reading can shift a root's index.
struct Segment {
    std::string_view name;
    std::size_t index = 0;
};

// "Name" or "Name[k]"; none for a bracket that does not hold a plain number.
std::optional<Segment> ReadSegment(std::string_view text) {
    // Text without a closing bracket is all name, with index 0, so "Name" and "Name[0]" read the
    // same.
    if (!text.ends_with(']'))
        return Segment{text, 0};
    const std::size_t open = text.rfind('[');
    if (open == std::string_view::npos || open == 0)
        return std::nullopt;
    std::size_t index = 0;
    const char* first = text.data() + open + 1;
    const char* last = text.data() + text.size() - 1;
    const auto [end, error] = std::from_chars(first, last, index);
    // The digits must fill the bracket: "[2x]" stops before the end, "[]" holds nothing, and a
    // number too large for the index sets the error. All three are refused.
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return Segment{text.substr(0, open), index};
}

std::vector<GameObject*> ActiveRoots(const World& world) {
    std::vector<GameObject*> roots;
    for (Scene* scene : world.loadedScenes())
        for (GameObject* root : scene->roots())
            if (root->activeInHierarchy())
                roots.push_back(root);
    return roots;
}

std::string Indexed(std::string_view name, std::size_t earlier) {
    std::string segment(name);
    if (earlier > 0)
        segment += "[" + std::to_string(earlier) + "]";
    return segment;
}

}  // namespace

std::string TapPath(const GameObject& object) {
    const Transform* parent = object.transform().parent();
    std::size_t earlier = 0;
    if (parent) {
        // Unlike roots, children are counted here without a test for being active. The walk in
        // FindByTapPath applies none either, and the two must agree or the indices would name
        // different objects.
        for (const Transform* sibling : parent->children()) {
            if (&sibling->gameObject() == &object)
                break;
            earlier += sibling->name() == object.name();
        }
        return TapPath(parent->gameObject()) + "/" + Indexed(object.name(), earlier);
    }
    for (const GameObject* root : ActiveRoots(object.world())) {
        if (root == &object)
            break;
        earlier += root->name() == object.name();
    }
    return Indexed(object.name(), earlier);
}

GameObject* FindByTapPath(const World& world, std::string_view path) {
    // A name may hold brackets of its own; the plain reading comes first.
    if (GameObject* plain = world.Find(path); plain || path.find('[') == std::string_view::npos)
        return plain;
    GameObject* current = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::optional<Segment> segment = ReadSegment(path.substr(0, slash));
        if (!segment)
            return nullptr;
        std::size_t seen = 0;
        GameObject* next = nullptr;
        const auto match = [&](GameObject& candidate) {
            if (candidate.name() != segment->name)
                return false;
            // The counter rises only for candidates whose name matched. For index 2 the first two
            // namesakes see 0 and 1 and are passed over, and the third is taken.
            if (seen++ != segment->index)
                return false;
            next = &candidate;
            return true;
        };
        // No current object means this is the first segment, which is looked up among the roots.
        if (!current) {
            for (GameObject* root : ActiveRoots(world))
                if (match(*root))
                    break;
        } else {
            for (Transform* child : current->transform().children())
                if (match(child->gameObject()))
                    break;
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    // Hidden objects take part in the walk to keep the numbering right, so activity is tested at
    // the end. The last object is enough, since its state in the hierarchy includes its ancestors.
    return current && current->activeInHierarchy() ? current : nullptr;
}

}  // namespace hexisle
