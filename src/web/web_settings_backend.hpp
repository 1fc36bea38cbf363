// WebSettingsBackend: the settings store's values in the page's IndexedDB database, through the
// page's store script (page/store.js), which persists them at least once a second and when the
// page is hidden.
#pragma once

#include "platform/settings/settings_backend.hpp"

namespace hexisle {

// Reads what the page loaded from the database before the game started; each write hands the
// frame's changes to the page's copy at once, so a reload sees them once the script has stored
// them.
class WebSettingsBackend final : public SettingsBackend {
  public:
    [[nodiscard]] std::vector<SettingsEntry> ReadAll() const override;
    [[nodiscard]] std::vector<SettingsRefusal> Write(
        bool clearAll, std::span<const SettingsChange> changes) override;
    [[nodiscard]] const std::string& name() const override { return name_; }

  private:
    std::string name_ = "indexeddb:hexisle/settings";
};

}  // namespace hexisle
