// ReportedHexes: the hexes a neighbour trigger has reported, in report order, repeats included.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/scene/ref.hpp"

namespace hexisle {

class Hex;

// Start-up reports every hex's six neighbours and its own ground twice (at creation and after
// the restore's re-arm): that many fit in place, so those contacts allocate nothing. Past the
// room, every entry moves to the heap, so the entries always lie in one run.
class ReportedHexes {
  public:
    static constexpr std::size_t kInPlace = 16;

    // The count alone tells where the entries are, so an add in place reads no other line.
    void Add(const Ref<Hex>& hex) {
        if (_count < kInPlace) {
            _inPlace[_count++] = hex;
            return;
        }
        Spill(hex);
    }

    [[nodiscard]] std::size_t size() const noexcept { return _count; }
    [[nodiscard]] bool empty() const noexcept { return _count == 0; }
    [[nodiscard]] const Ref<Hex>& operator[](std::size_t i) const noexcept { return data()[i]; }
    [[nodiscard]] std::span<const Ref<Hex>> view() const noexcept { return {data(), _count}; }
    [[nodiscard]] const Ref<Hex>* begin() const noexcept { return data(); }
    [[nodiscard]] const Ref<Hex>* end() const noexcept { return data() + _count; }

  private:
    [[nodiscard]] const Ref<Hex>* data() const noexcept {
        return _count <= kInPlace ? _inPlace.data() : _spilled.data();
    }
    void Spill(const Ref<Hex>& hex) {
        if (_count == kInPlace)
            _spilled.assign(_inPlace.begin(), _inPlace.end());
        _spilled.push_back(hex);
        ++_count;
    }

    std::uint32_t _count = 0;
    std::array<Ref<Hex>, kInPlace> _inPlace;
    std::vector<Ref<Hex>> _spilled;  // every entry, once past the room in place
};

}  // namespace hexisle
