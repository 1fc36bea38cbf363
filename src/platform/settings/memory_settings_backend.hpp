// MemorySettingsBackend: keeps the store's written values in memory only, for a store without a
// file where SQLite is not at hand.
#pragma once

#include <map>

#include "platform/settings/settings_backend.hpp"

namespace hexisle {

class MemorySettingsBackend : public SettingsBackend {
  public:
    explicit MemorySettingsBackend(std::string name = ":memory:") : name_(std::move(name)) {}

    [[nodiscard]] std::vector<SettingsEntry> ReadAll() const override;
    [[nodiscard]] std::vector<SettingsRefusal> Write(
        bool clearAll, std::span<const SettingsChange> changes) override;
    [[nodiscard]] const std::string& name() const override { return name_; }

  private:
    std::string name_;
    std::map<std::string, SettingsValue, std::less<>> values_;
};

}  // namespace hexisle
