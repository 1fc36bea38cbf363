// An exclusive hold on a settings file for as long as a game runs: a second game on the same
// data folder is refused instead of mixing its writes into the first one's progress.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace hexisle {

// Raised when another game (another process, or another store in this one) holds the file.
class StoreLockHeld : public std::runtime_error {
  public:
    explicit StoreLockHeld(std::string holder)
        : std::runtime_error("held by " + holder), holder_(std::move(holder)) {}
    // "process 1234", or "another game" when the holder did not say.
    [[nodiscard]] const std::string& holder() const { return holder_; }

  private:
    std::string holder_;
};

class StoreLock {
  public:
    // Holds "<store>.lock" beside the store, made 0600, with this process's id in it. Throws
    // StoreLockHeld when it is held, std::system_error when the lock file cannot be made.
    [[nodiscard]] static StoreLock Take(const std::filesystem::path& store);

    StoreLock(StoreLock&& other) noexcept;
    StoreLock& operator=(StoreLock&& other) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;
    // Removes the lock file, then lets go.
    ~StoreLock();

  private:
    StoreLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    void Release() noexcept;

    int fd_ = -1;
    std::filesystem::path path_;
};

}  // namespace hexisle
