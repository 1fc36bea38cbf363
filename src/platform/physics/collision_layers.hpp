// Collision layers by name: 32 layers per world, and layer masks built from their names.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace hexisle {

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

class CollisionLayers {
  public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    CollisionLayers();

    // Throws std::out_of_range for a layer outside 0..31; an empty name unnames the layer.
    void SetName(int layer, std::string name);
    // The lowest layer of that name, or -1.
    [[nodiscard]] int NameToLayer(std::string_view name) const noexcept;
    // Empty for unnamed layers and numbers outside 0..31.
    [[nodiscard]] std::string_view LayerToName(int layer) const noexcept;
    // Bit n for each named layer n; names that match no layer add nothing.
    [[nodiscard]] std::uint32_t GetMask(
        std::initializer_list<std::string_view> names) const noexcept;
    [[nodiscard]] std::uint32_t GetMask(std::span<const std::string> names) const noexcept;

    // Colliders on layers a and b stop pairing and blocking each other, as pairs are next
    // evaluated. Throws std::out_of_range for a layer outside 0..31.
    void IgnoreCollision(int a, int b, bool ignore = true);
    [[nodiscard]] bool IsCollisionIgnored(int a, int b) const noexcept {
        return (ignored_[Index(a)] & MaskOf(b)) != 0;
    }
    // Bit b set for each layer b that layer ignores; IsCollisionIgnored(layer, b) in one word.
    [[nodiscard]] std::uint32_t IgnoredLayersOf(int layer) const noexcept {
        return ignored_[Index(layer)];
    }
    // Moves whenever a pair of layers starts or stops ignoring each other.
    [[nodiscard]] std::uint64_t version() const noexcept { return version_; }

    [[nodiscard]] static constexpr std::uint32_t MaskOf(int layer) noexcept {
        return layer >= 0 && layer < kCount ? 1u << layer : 0u;
    }

  private:
    // Layers outside 0..31 share row 0 but have no bit, so they never match.
    [[nodiscard]] static constexpr std::size_t Index(int layer) noexcept {
        return layer >= 0 && layer < kCount ? static_cast<std::size_t>(layer) : 0;
    }

    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> ignored_{};  // bit b of row a: a and b ignore each other
    std::uint64_t version_ = 0;
};

}  // namespace hexisle
