// List operations by object identity (scene objects and components compared as the same
// instance, whatever handle or pointer holds them), swap-back removals and small list helpers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/object_identity.hpp"
#include "platform/core/random.hpp"

namespace hexisle::InternalListExtensions {

template <Identifiable T, Identifiable Item>
[[nodiscard]] int IndexOfByID(const std::vector<T>& list, const Item& item) noexcept {
    const ObjectId id = IdentityOf(item);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (IdentityOf(list[i]) == id)
            return static_cast<int>(i);
    return -1;
}

template <Identifiable T, Identifiable Item>
[[nodiscard]] bool ContainsByID(const std::vector<T>& list, const Item& item) noexcept {
    return IndexOfByID(list, item) >= 0;
}

// True if appended.
template <Identifiable T>
bool AddUniqueByID(std::vector<T>& list, const T& item) {
    if (ContainsByID(list, item))
        return false;
    list.push_back(item);
    return true;
}

// Moves the last entry into index (unless index is the last) and drops the last. Order is lost.
template <class T>
void RemoveAtSwapBack(std::vector<T>& list, std::size_t index) {
    if (index >= list.size())
        throw std::out_of_range("RemoveAtSwapBack: index " + std::to_string(index) +
                                " of a list of " + std::to_string(list.size()));
    if (index != list.size() - 1)
        list[index] = std::move(list.back());
    list.pop_back();
}

// The first entry with that identity, keeping order; true if one was removed.
template <Identifiable T, Identifiable Item>
bool RemoveByID(std::vector<T>& list, const Item& item) {
    const int index = IndexOfByID(list, item);
    if (index < 0)
        return false;
    list.erase(list.begin() + index);
    return true;
}

template <Identifiable T, Identifiable Item>
bool RemoveByIDSwapBack(std::vector<T>& list, const Item& item) {
    const int index = IndexOfByID(list, item);
    if (index < 0)
        return false;
    RemoveAtSwapBack(list, static_cast<std::size_t>(index));
    return true;
}

// Every entry with that identity, keeping order; the number removed.
template <Identifiable T, Identifiable Item>
int RemoveAllByID(std::vector<T>& list, const Item& item) {
    const ObjectId id = IdentityOf(item);
    return static_cast<int>(
        std::erase_if(list, [id](const T& entry) { return IdentityOf(entry) == id; }));
}

// The first equal entry by swap-back; true if found.
template <class T>
bool RemoveAndSwapBack(std::vector<T>& list, const T& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    RemoveAtSwapBack(list, static_cast<std::size_t>(it - list.begin()));
    return true;
}

// Every entry equal to item, scanning from the end; the number removed.
template <class T>
int RemoveAll(std::vector<T>& list, const T& item) {
    int removed = 0;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i] == item) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        }
    }
    return removed;
}

// Every entry contained in items, scanning from the end; the number removed.
template <class T>
int RemoveAll(std::vector<T>& list, const std::vector<T>& items) {
    int removed = 0;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (std::find(items.begin(), items.end(), list[i]) != items.end()) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        }
    }
    return removed;
}

// The first equal entry becomes replacement; true if found.
template <class T>
bool Replace(std::vector<T>& list, const T& item, T replacement) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end())
        return false;
    *it = std::move(replacement);
    return true;
}

template <class T>
[[nodiscard]] bool ContainsAny(const std::vector<T>& list, const std::vector<T>& match) {
    return std::any_of(list.begin(), list.end(), [&match](const T& entry) {
        return std::find(match.begin(), match.end(), entry) != match.end();
    });
}

// Drops the entries that are none (null pointers, missing handles), keeping order.
template <class T>
int CheckEmptyItems(std::vector<T>& list) {
    return static_cast<int>(std::erase_if(list, [](const T& entry) { return entry == nullptr; }));
}

template <class T>
[[nodiscard]] std::vector<T> GetShuffledList(const std::vector<T>& list) {
    std::vector<T> remaining = list;
    std::vector<T> shuffled;
    shuffled.reserve(list.size());
    Random& random = Random::Shared();
    while (!remaining.empty()) {
        const auto index =
            static_cast<std::size_t>(random.Range(0, static_cast<int>(remaining.size())));
        shuffled.push_back(remaining[index]);
        RemoveAtSwapBack(remaining, index);
    }
    return shuffled;
}

// A uniformly drawn entry, or none (a default value) for an empty list.
template <class T>
[[nodiscard]] T RandomItem(const std::vector<T>& list) {
    if (list.empty())
        return T{};
    return list[static_cast<std::size_t>(Random::Shared().Range(0, static_cast<int>(list.size())))];
}

template <class T>
void Swap(std::vector<T>& list, std::size_t first, std::size_t second) {
    using std::swap;
    swap(list.at(first), list.at(second));
}

template <class T>
[[nodiscard]] T& LastItem(std::vector<T>& list) {
    if (list.empty())
        throw std::out_of_range("LastItem of an empty list");
    return list.back();
}

template <class T>
[[nodiscard]] const T& LastItem(const std::vector<T>& list) {
    if (list.empty())
        throw std::out_of_range("LastItem of an empty list");
    return list.back();
}

}  // namespace hexisle::InternalListExtensions
