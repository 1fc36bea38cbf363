// The settings file kept for one game and one user: a second open is refused while the first
// holds it, and files and folders are private whatever the umask.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "platform/settings/settings_store.hpp"
#include "temp_folder.hpp"

namespace hexisle {
namespace {

namespace fs = std::filesystem;

std::string RefusalOf(const fs::path& path) {
    try {
        static_cast<void>(SettingsStore::Open(path));
    } catch (const SettingsStoreError& error) {
        return error.what();
    }
    return {};
}

unsigned ModeOf(const fs::path& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777u : 0u;
}

TEST(SettingsFileGuard, ASecondOpenIsRefusedNamingTheFolderAndTheFirstLosesNothing) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    {
        const auto first = SettingsStore::Open(path);
        first->SetInt("TestRes", 70);
        ASSERT_TRUE(first->Save());

        const std::string refusal = RefusalOf(path);
        EXPECT_NE(refusal.find("in use by another game (process " + std::to_string(getpid())),
                  std::string::npos)
            << refusal;
        EXPECT_NE(refusal.find("data folder \"" + folder.path().string() + "\""), std::string::npos)
            << refusal;

        first->SetInt("TestRes", 71);
        EXPECT_TRUE(first->Save()) << "the first store goes on writing";
    }
    EXPECT_FALSE(fs::exists(folder / "settings.db.lock")) << "let go and removed on close";
    EXPECT_EQ(SettingsStore::Open(path)->GetInt("TestRes"), 71);
}

TEST(SettingsFileGuard, AReleasedLockIsTakenAgainForALaterWriteUnlessAnotherGameHoldsIt) {
    const TempFolder folder;
    const fs::path path = folder / "settings.db";
    const auto first = SettingsStore::Open(path);
    first->ReleaseLock();
    {
        const auto next = SettingsStore::Open(path);
        first->SetInt("TestRes", 5);
        EXPECT_FALSE(first->Save()) << "the next game holds the file";
        EXPECT_TRUE(first->HasPendingChanges());
    }
    EXPECT_TRUE(first->Save());
    EXPECT_NE(RefusalOf(path).find("in use by another game"), std::string::npos)
        << "held again by the first";
}

TEST(SettingsFileGuard, FoldersAreMade0700AndTheStoreWithItsSideFiles0600WhateverTheUmask) {
    const TempFolder folder;
    const fs::path path = folder / "data/hexisle/settings.db";
    const mode_t previous = umask(0);
    {
        const auto store = SettingsStore::Open(path);
        store->SetString("save_SaveHexes+HexesSaves", "{}");
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(ModeOf(folder / "data"), 0700u);
        EXPECT_EQ(ModeOf(path.parent_path()), 0700u);
        for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
            const fs::path file = path.string() + suffix;
            ASSERT_TRUE(fs::exists(file)) << file;
            EXPECT_EQ(ModeOf(file), 0600u) << file;
        }
    }
    umask(previous);
}

}  // namespace
}  // namespace hexisle
