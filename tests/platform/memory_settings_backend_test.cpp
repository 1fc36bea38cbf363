// The store without SQLite: a store on the memory backend writes, deletes and clears like one on
// a file, seen through a second store on the same values.
#include "platform/settings/memory_settings_backend.hpp"

#include <gtest/gtest.h>

#include "platform/settings/settings_store.hpp"

namespace hexisle {
namespace {

TEST(MemorySettingsBackendTest, KeepsWhatTheStoreFlushedInKeyOrder) {
    auto backend = std::make_unique<MemorySettingsBackend>();
    MemorySettingsBackend& kept = *backend;
    SettingsStore store(std::move(backend));
    store.SetString("b", "text");
    store.SetInt("a", 3);
    store.SetFloat("c", 0.5f);
    ASSERT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(kept.ReadAll(),
              (std::vector<SettingsEntry>{
                  {"a", std::int32_t{3}}, {"b", std::string("text")}, {"c", 0.5f}}));

    store.DeleteKey("b");
    ASSERT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(kept.ReadAll().size(), 2u);

    store.DeleteAll();
    store.SetInt("d", 1);
    ASSERT_TRUE(store.FlushIfDirty());
    EXPECT_EQ(kept.ReadAll(), (std::vector<SettingsEntry>{{"d", std::int32_t{1}}}));
}

}  // namespace
}  // namespace hexisle
