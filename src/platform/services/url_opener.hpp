// UrlOpener: hands a web or store address to the system's opener, after checking it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/world_system.hpp"
#include "platform/services/process_launcher.hpp"

namespace hexisle {

// The address goes to the opener as one argument of its own ({"xdg-open", url} by default), so
// nothing in it is ever read by a shell. An empty address, one with spaces or control
// characters, one longer than kMaxLength, or one whose scheme is not allowed is refused with a
// warning and changes nothing; so is one that the opener cannot start. Starts with a
// RecordingProcessLauncher, so tests and headless runs open nothing; the desktop installs a
// SpawnProcessLauncher.
class UrlOpener final : public WorldSystem {
  public:
    static constexpr std::size_t kMaxLength = 8192;

    explicit UrlOpener(World& world);

    void SetLauncher(std::unique_ptr<ProcessLauncher> launcher);
    [[nodiscard]] ProcessLauncher& launcher() noexcept { return *launcher_; }

    // The opener program and any leading arguments; the address comes after them.
    void SetCommand(std::vector<std::string> command);
    [[nodiscard]] const std::vector<std::string>& command() const noexcept { return command_; }
    // Lower case; "https", "http", "market" and "mailto" by default.
    void SetAllowedSchemes(std::vector<std::string> schemes);
    [[nodiscard]] const std::vector<std::string>& allowedSchemes() const noexcept {
        return schemes_;
    }

    // True when the opener was started with the address.
    bool Open(std::string_view url);

    // Collects openers that ended; a failed one is logged.
    void EndOfFrame() override;

    // The scheme in lower case, or empty when `url` does not start with a valid one.
    [[nodiscard]] static std::string SchemeOf(std::string_view url);

  private:
    std::unique_ptr<ProcessLauncher> launcher_;
    std::vector<std::string> command_{"xdg-open"};
    std::vector<std::string> schemes_{"https", "http", "market", "mailto"};
};

}  // namespace hexisle
