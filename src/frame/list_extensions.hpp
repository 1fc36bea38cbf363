// List helpers: popping, the nearest item to a point, random picks that avoid recent repeats,
// counting, looping indices and unique appends.
#pragma once

#include <compare>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "frame/transform_of.hpp"
#include "frame/unique_random_range.hpp"
#include "platform/core/random.hpp"

namespace hexisle::ListExtensions {

// Removes the item at index and returns it.
template <class T>
T Pop(std::vector<T>& list, std::size_t index) {
    if (index >= list.size())
        throw std::out_of_range("Pop: index " + std::to_string(index) + " of a list of " +
                                std::to_string(list.size()));
    T item = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return item;
}

// The item whose transform is nearest to position; missing items are skipped, the first of
// equally near items wins, none for an empty list.
template <class T>
requires HasTransform<T>
[[nodiscard]] T FindNearest(const std::vector<T>& list, glm::vec3 position) {
    T nearest{};
    float best = std::numeric_limits<float>::infinity();
    for (const T& item : list) {
        const Transform* transform = TransformOf(item);
        if (!transform)
            continue;
        const float distance = glm::distance(transform->position(), position);
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

template <class T>
requires HasTransform<T>
[[nodiscard]] T FindNearest(const std::vector<T>& list, const Component& to) {
    return FindNearest(list, to.transform().position());
}

// Depth 0: a uniform pick; otherwise an item not among the last `depth` picks made under id
// (see UniqueRandomRange). The list must not be empty.
template <class T>
[[nodiscard]] const T& GetRandomItem(const std::vector<T>& list, std::int32_t id,
                                     std::int32_t depth) {
    if (list.empty())
        throw std::out_of_range("GetRandomItem of an empty list (id " + std::to_string(id) + ")");
    const auto count = static_cast<std::int32_t>(list.size());
    const std::int32_t index = depth == 0 ? Random::Shared().Range(0, count)
                                          : UniqueRandomRange::Random(id, 0, count, depth);
    return list[static_cast<std::size_t>(index)];
}

// Items that neither order before nor after value.
template <class T>
[[nodiscard]] int CountOf(const std::vector<T>& list, const T& value) {
    int count = 0;
    for (const T& item : list) {
        if constexpr (std::three_way_comparable<T>) {
            if ((item <=> value) == 0)
                ++count;
        } else {
            if (!(item < value) && !(value < item))
                ++count;
        }
    }
    return count;
}

// The item at index modulo the count.
template <class T>
[[nodiscard]] const T& GetItemInLoop(const std::vector<T>& list, int index) {
    if (list.empty() || index < 0)
        throw std::out_of_range("GetItemInLoop: index " + std::to_string(index) + " of a list of " +
                                std::to_string(list.size()));
    return list[static_cast<std::size_t>(index) % list.size()];
}

// Appends unless an equal item is there; true if appended.
template <class T>
bool AddUnique(std::vector<T>& list, const T& item) {
    for (const T& existing : list)
        if (existing == item)
            return false;
    list.push_back(item);
    return true;
}

}  // namespace hexisle::ListExtensions
