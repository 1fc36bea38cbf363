// DeviceIdentity: the unique identifier of this install, as advertising and analytics ask for.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/scene/world_system.hpp"

namespace hexisle {

// Stable per install: a random version-4 UUID in lower case, made on the first run and kept in
// a file of the game's data directory (the app passes "<data dir>/device-id", beside the
// settings file). Removing the data directory, as reinstalling does, makes a new one. It comes
// from no hardware serial, so it cannot follow the player to other installs or apps.
//
// Until the app points it at the file, the identifier holds for this run only; tests keep it
// that way or Override it.
class DeviceIdentity final : public WorldSystem {
  public:
    static constexpr const char* kFileName = "device-id";

    explicit DeviceIdentity(World& world);

    // Reads the identifier kept at `path`, or makes one and writes it there (to a side file
    // first, then renamed, so a crash never leaves half an identifier). A file that holds
    // something else is replaced, with a warning. When the file can be neither read nor
    // written the run-only identifier stays, with a warning, and this returns false.
    bool UseFile(const std::filesystem::path& path);
    void Override(std::string identifier) { identifier_ = std::move(identifier); }

    [[nodiscard]] const std::string& uniqueIdentifier() const noexcept { return identifier_; }

    [[nodiscard]] static std::string NewIdentifier();
    [[nodiscard]] static bool IsWellFormed(std::string_view identifier) noexcept;

  private:
    std::string identifier_;
};

}  // namespace hexisle
