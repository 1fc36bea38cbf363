// The lock file: flock on a file of its own, so SQLite's own byte-range locks on the store are
// never touched (closing any descriptor of the store itself would drop them).
#include "platform/settings/store_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace hexisle {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

std::string HolderOf(int fd) {
    char text[32] = {};
    const ssize_t read = pread(fd, text, sizeof text - 1, 0);
    const std::string pid = read > 0 ? std::string(text, static_cast<std::size_t>(read)) : "";
    return pid.empty() ? std::string("another game") : "process " + pid;
}

// The file at `path` is still the one `fd` locked: a releasing holder removes it, and a lock on
// a removed file holds nothing.
bool StillThere(int fd, const std::filesystem::path& path) {
    struct stat held {
    }, named{};
    return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

StoreLock StoreLock::Take(const std::filesystem::path& store) {
    std::filesystem::path path = store;
    path += ".lock";
    while (true) {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0)
            ThrowErrno("cannot open " + path.string());
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            std::string holder = HolderOf(fd);
            close(fd);
            if (error == EWOULDBLOCK)
                throw StoreLockHeld(std::move(holder));
            errno = error;
            ThrowErrno("cannot lock " + path.string());
        }
        if (!StillThere(fd, path)) {
            close(fd);
            continue;
        }
        StoreLock lock(fd, std::move(path));
        const std::string pid = std::to_string(getpid());
        // The id only makes the second game's message clearer; the lock holds without it.
        if (fchmod(fd, 0600) != 0 || ftruncate(fd, 0) != 0 ||
            pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
            ThrowErrno("cannot write " + lock.path_.string());
        return lock;
    }
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

StoreLock::~StoreLock() {
    Release();
}

void StoreLock::Release() noexcept {
    if (fd_ < 0)
        return;
    // Removed while still held, so a game that opens the name afterwards makes a new file, and
    // one that opened the old file finds it gone once it gets the lock.
    unlink(path_.c_str());
    close(fd_);
    fd_ = -1;
}

}  // namespace hexisle
