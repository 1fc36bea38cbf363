// The ability look-up cache past the classes it keeps inside the unit: answers by class, first
// store wins, misses remembered.
#include <array>
#include <typeinfo>

#include <gtest/gtest.h>

#include "units/ability_lookup_cache.hpp"

namespace hexisle {
namespace {

template <int N>
struct Kind {};

using Outcome = AbilityLookupCache::Outcome;

TEST(AbilityLookupCache, AnswersEveryStoredClassWhetherKeptInsideOrSpilledOver) {
    const std::array<const std::type_info*, 12> kinds{
        &typeid(Kind<0>), &typeid(Kind<1>), &typeid(Kind<2>),  &typeid(Kind<3>),
        &typeid(Kind<4>), &typeid(Kind<5>), &typeid(Kind<6>),  &typeid(Kind<7>),
        &typeid(Kind<8>), &typeid(Kind<9>), &typeid(Kind<10>), &typeid(Kind<11>)};
    std::array<int, kinds.size()> targets{};
    AbilityLookupCache cache;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        cache.StoreIfAbsent(*kinds[i], {static_cast<std::uint32_t>(i + 1), 1}, &targets[i]);
    // A second store of a class, inside or spilled over, changes nothing.
    cache.StoreIfAbsent(*kinds[2], {99, 1}, nullptr);
    cache.StoreIfAbsent(*kinds[10], {99, 1}, nullptr);
    cache.RememberMissing(typeid(Kind<20>));
    cache.RememberMissing(typeid(Kind<20>));

    EXPECT_EQ(cache.foundCount(), kinds.size());
    EXPECT_EQ(cache.missingCount(), 1u);
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const AbilityLookupCache::Result found = cache.Find(*kinds[i]);
        ASSERT_EQ(found.outcome, Outcome::Found) << "class " << i;
        EXPECT_EQ(found.entry->target, &targets[i]) << "class " << i;
        EXPECT_EQ(found.entry->ability.index, i + 1) << "class " << i;
    }
    EXPECT_EQ(cache.Find(typeid(Kind<20>)).outcome, Outcome::KnownMissing);
    EXPECT_EQ(cache.Find(typeid(Kind<21>)).outcome, Outcome::Unknown);
}

}  // namespace
}  // namespace hexisle
