// UniqueRandomRange: random integers that avoid the last few results drawn under the same id,
// remembered in the settings store so the rule holds across restarts.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/scene/world_system.hpp"

namespace hexisle {

// One per world (world.System<UniqueRandomRange>()); its memory of each id is read from the
// settings store at the id's first draw and written back, flushed, after every draw.
class UniqueRandomRange : public WorldSystem {
  public:
    explicit UniqueRandomRange(World& world);

    // Through the current world.
    [[nodiscard]] static std::int32_t Random(std::int32_t id, std::int32_t fromValue,
                                             std::int32_t toValue, std::int32_t depth);

    // A value in [fromValue, toValue) that is none of the last `depth` results of `id`.
    // A depth that would leave nothing to draw is lowered to the range's size − 1 (with a
    // warning, once per id); an empty range or one of a single value gives fromValue.
    [[nodiscard]] std::int32_t Next(std::int32_t id, std::int32_t fromValue, std::int32_t toValue,
                                    std::int32_t depth);

    // The remembered results of id, oldest first.
    [[nodiscard]] const std::vector<std::int32_t>* LastValues(std::int32_t id) const;

    [[nodiscard]] static std::string CountKey(std::int32_t id);
    [[nodiscard]] static std::string ValueKey(std::int32_t id, std::size_t index);

  private:
    void Load(std::int32_t id);
    void Save(std::int32_t id, const std::vector<std::int32_t>& values);
    [[nodiscard]] std::int32_t UsableDepth(std::int32_t id, std::int32_t fromValue,
                                           std::int32_t toValue, std::int32_t depth);

    std::unordered_map<std::int32_t, std::vector<std::int32_t>> lastValues_;
    std::unordered_set<std::int32_t> loadedValues_;
    std::unordered_set<std::int32_t> warnedIds_;
};

}  // namespace hexisle
