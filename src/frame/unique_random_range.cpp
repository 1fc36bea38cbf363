// Draws without recent repeats, and their memory in the settings store.
#include "frame/unique_random_range.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"

namespace hexisle {
namespace {
// Draws random integers by rejection: a candidate is redrawn while it is among the values
// remembered for its id. The first draw of an id loads its memory from the settings store; each
// draw then fits the depth to the range, trims the memory, draws, appends the result and saves.
// The depth must be fitted before the trim, or the redraw loop might never end.
constexpr const char* kKeyPrefix = "unique_random_range_";
}  // namespace

UniqueRandomRange::UniqueRandomRange(World& world) : WorldSystem(world) {}

std::int32_t UniqueRandomRange::Random(std::int32_t id, std::int32_t fromValue,
                                       std::int32_t toValue, std::int32_t depth) {
    World* world = World::Current();
    if (!world)
        throw std::logic_error("UniqueRandomRange::Random needs a current world");
    return world->System<UniqueRandomRange>().Next(id, fromValue, toValue, depth);
}

std::string UniqueRandomRange::CountKey(std::int32_t id) {
    return kKeyPrefix + std::to_string(id);
}

std::string UniqueRandomRange::ValueKey(std::int32_t id, std::size_t index) {
    return CountKey(id) + "_" + std::to_string(index);
}

const std::vector<std::int32_t>* UniqueRandomRange::LastValues(std::int32_t id) const {
    const auto it = lastValues_.find(id);
    return it == lastValues_.end() ? nullptr : &it->second;
}

std::int32_t UniqueRandomRange::Next(std::int32_t id, std::int32_t fromValue, std::int32_t toValue,
                                     std::int32_t depth) {
    if (!loadedValues_.contains(id))
        Load(id);
    depth = UsableDepth(id, fromValue, toValue, depth);

    std::vector<std::int32_t>& values = lastValues_[id];
    const auto keep = static_cast<std::size_t>(std::max(depth, 0));
    // Drops the oldest values from the front: with keep 2, [4, 7, 1] becomes [7, 1].
    if (values.size() > keep)
        values.erase(values.begin(), values.end() - static_cast<std::ptrdiff_t>(keep));

    // With at most size − 1 distinct values held back, some value is always left to draw.
    hexisle::Random& random = hexisle::Random::Shared();
    std::int32_t result = random.Range(fromValue, toValue);
    while (std::find(values.begin(), values.end(), result) != values.end())
        result = random.Range(fromValue, toValue);

    // The list may now hold one value more than the depth; the next draw trims it.
    values.push_back(result);
    Save(id, values);
    return result;
}

std::int32_t UniqueRandomRange::UsableDepth(std::int32_t id, std::int32_t fromValue,
                                            std::int32_t toValue, std::int32_t depth) {
    // Subtracting in 64 bits avoids overflow for ranges wider than an int32. An empty or reversed
    // range counts as size 1, which lowers any positive depth to 0.
    const std::int64_t size = std::max<std::int64_t>(
        static_cast<std::int64_t>(toValue) - static_cast<std::int64_t>(fromValue), 1);
    if (depth < size)
        return depth;
    // Reached only when size is at most depth, so the result fits in 32 bits: [3, 6) with depth 5
    // has size 3 and gives 2.
    const auto usable = static_cast<std::int32_t>(size - 1);
    if (warnedIds_.insert(id).second)
        Log::Warning("UniqueRandomRange: depth " + std::to_string(depth) + " for id " +
                     std::to_string(id) + " leaves nothing to draw from [" +
                     std::to_string(fromValue) + ", " + std::to_string(toValue) +
                     "); using depth " + std::to_string(usable));
    return usable;
}

void UniqueRandomRange::Load(std::int32_t id) {
    const SettingsStore& store = world().System<SettingsSystem>().store();
    const std::int32_t count = store.GetInt(CountKey(id), 0);
    // Without a stored count no entry is made here, but the id is still marked as loaded, so the
    // store is read once per id.
    if (count > 0) {
        std::vector<std::int32_t>& values = lastValues_[id];
        values.clear();
        for (std::int32_t j = 0; j < count; ++j)
            values.push_back(store.GetInt(ValueKey(id, static_cast<std::size_t>(j)), 0));
    }
    loadedValues_.insert(id);
}

void UniqueRandomRange::Save(std::int32_t id, const std::vector<std::int32_t>& values) {
    SettingsStore& store = world().System<SettingsSystem>().store();
    // The count bounds what Load reads back, so value keys left from a longer list are ignored.
    store.SetInt(CountKey(id), static_cast<std::int32_t>(values.size()));
    for (std::size_t j = 0; j < values.size(); ++j)
        store.SetInt(ValueKey(id, j), values[j]);
    store.Save();
}

}  // namespace hexisle
