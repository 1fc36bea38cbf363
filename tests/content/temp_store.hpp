// TempStore: a settings store file of the test process's own, removed with its journal files
// before and after, for scenes that must restart on the same store.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace hexisle {

struct TempStore {
    explicit TempStore(std::string_view prefix)
        : path(std::filesystem::temp_directory_path() /
               (std::string(prefix) + std::to_string(::getpid()) + ".db")) {
        Remove();
    }
    ~TempStore() { Remove(); }
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    void Remove() const {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }

    std::filesystem::path path;
};

}  // namespace hexisle
