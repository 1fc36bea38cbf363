// The per-world table of collision layer names.
#include "platform/physics/collision_layers.hpp"

#include <stdexcept>

namespace hexisle {

// Holds a name and a row of ignore bits for each layer. Names only serve to find layer numbers and
// build masks, while IgnoreCollision edits the bit rows and moves version_ when a pair really
// changed. The setters throw on a layer out of range; the lookups answer with -1, an empty name or
// no bits.
CollisionLayers::CollisionLayers() {
    names_[kDefault] = "Default";
}

void CollisionLayers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount)
        throw std::out_of_range("Collision layer must be in 0..31: " + std::to_string(layer) +
                                " (" + name + ")");
    names_[static_cast<std::size_t>(layer)] = std::move(name);
}

void CollisionLayers::IgnoreCollision(int a, int b, bool ignore) {
    for (const int layer : {a, b})
        if (layer < 0 || layer >= kCount)
            throw std::out_of_range("Collision layer must be in 0..31: " + std::to_string(layer));
    // Both rows are written together, so the table stays symmetric and row a alone shows whether
    // anything changed. For layers 2 and 5, row 2 gets bit 5 and row 5 gets bit 2; repeating the
    // call leaves version_ as it was.
    const std::uint32_t before = ignored_[Index(a)];
    if (ignore) {
        ignored_[Index(a)] |= MaskOf(b);
        ignored_[Index(b)] |= MaskOf(a);
    } else {
        ignored_[Index(a)] &= ~MaskOf(b);
        ignored_[Index(b)] &= ~MaskOf(a);
    }
    if (ignored_[Index(a)] != before)
        ++version_;
}

int CollisionLayers::NameToLayer(std::string_view name) const noexcept {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
    if (name.empty())
        return -1;
    for (int layer = 0; layer < kCount; ++layer)
        if (names_[static_cast<std::size_t>(layer)] == name)
            return layer;
    return -1;
}

std::string_view CollisionLayers::LayerToName(int layer) const noexcept {
    if (layer < 0 || layer >= kCount)
        return {};
    return names_[static_cast<std::size_t>(layer)];
}

std::uint32_t CollisionLayers::GetMask(
    std::initializer_list<std::string_view> names) const noexcept {
    std::uint32_t mask = 0;
    for (std::string_view name : names)
        mask |= MaskOf(NameToLayer(name));
    return mask;
}

std::uint32_t CollisionLayers::GetMask(std::span<const std::string> names) const noexcept {
    std::uint32_t mask = 0;
    for (const std::string& name : names)
        mask |= MaskOf(NameToLayer(name));
    return mask;
}

}  // namespace hexisle
