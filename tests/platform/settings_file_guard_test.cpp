// The settings file kept for one game and one user: a second open is refused while the first
// holds it, files and folders are private whatever the umask, and a store that cannot be written
// is refused rather than played without saving.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "platform/settings/settings_store.hpp"
#include "temp_folder.hpp"

namespace hexisle {
namespace {

namespace fs = std::filesystem;

// Opens stores on real files in a temporary folder and checks who may hold a file, the modes it
// gets and when it is refused. RefusalOf turns an open into text: the error's message, or an empty
// string when the open succeeded, in which case the store is closed again at once. The read-only
// cases check that text in a child process, because root may write whatever the mode says.
std::string RefusalOf(const fs::path& path) {
    try {
        static_cast<void>(SettingsStore::Open(path));
    } catch (const SettingsStoreError& error) {
        return error.what();
    }
    return {};
}

// A failed stat gives 0, so a missing file cannot pass for 0600 or 0700. The mask drops the file
// type and keeps the permission and set-id bits.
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

        // The refused open ran in this same process, so its clean-up must not have dropped the
        // lock the first store holds.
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
        // Save has to take the lock back first; it fails here, and the change stays pending for
        // the Save after the block.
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
    // With a umask of 0 nothing is masked off, so the modes checked below are the ones the store
    // asked for.
    const mode_t previous = umask(0);
    {
        const auto store = SettingsStore::Open(path);
        store->SetString("save_SaveHexes+HexesSaves", "{}");
        ASSERT_TRUE(store->Save());
        EXPECT_EQ(ModeOf(folder / "data"), 0700u);
        EXPECT_EQ(ModeOf(path.parent_path()), 0700u);
        // Checked while the store is open, since the lock file goes on close and SQLite normally
        // removes the other two then.
        for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
            const fs::path file = path.string() + suffix;
            ASSERT_TRUE(fs::exists(file)) << file;
            EXPECT_EQ(ModeOf(file), 0600u) << file;
        }
    }
    umask(previous);
}

// Run in a child as a user without root's override of file modes; the exit code says whether
// the store was refused as read-only.
bool RefusedAsReadOnlyByAUser(const fs::path& path) {
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user id is given up, the process may no longer change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(3);
        const std::string refusal = RefusalOf(path);
        if (refusal.find("is read-only); the game would lose the progress") != std::string::npos)
            _exit(0);
        std::fprintf(stderr, "not refused as read-only: %s\n", refusal.c_str());
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SettingsFileGuard, AReadOnlyFolderOrStoreIsRefusedWithOneMessage) {
    const TempFolder folder;
    const fs::path data = folder / "data";
    // As root, the path is handed to the id the child switches to, so that the owner bits set here
    // are the ones that apply to it.
    const auto own = [&](const fs::path& path, fs::perms perms) {
        if (geteuid() == 0) {
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        }
        fs::permissions(path, perms, fs::perm_options::replace);
    };
    const fs::perms readable = fs::perms::owner_read | fs::perms::owner_exec;
    fs::permissions(folder.path(), fs::perms::all, fs::perm_options::add);
    fs::create_directory(data);
    // The temporary store writes its value as it is destroyed, before the folder is closed to
    // writing.
    SettingsStore::Open(data / "kept.db")->SetInt("TestRes", 9);

    own(data / "kept.db", fs::perms::owner_read | fs::perms::owner_write);
    own(data, readable);
    EXPECT_TRUE(RefusedAsReadOnlyByAUser(data / "new.db")) << "a read-only folder, no store yet";
    EXPECT_TRUE(RefusedAsReadOnlyByAUser(data / "kept.db")) << "a store in a read-only folder";

    own(data, fs::perms::owner_all);
    own(data / "kept.db", fs::perms::owner_read);
    EXPECT_TRUE(RefusedAsReadOnlyByAUser(data / "kept.db")) << "a read-only store";
}

}  // namespace
}  // namespace hexisle
