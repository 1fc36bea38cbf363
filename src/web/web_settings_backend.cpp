// The bridge to the page's store script.
#include "web/web_settings_backend.hpp"

#include <cstdlib>
#include <memory>

#include <emscripten.h>

#include "web/settings_record.hpp"

// The page's copy of the database as JSON entries; the caller frees the text.
// clang-format off
EM_JS(char*, hexisle_store_read, (), {
    const text = JSON.stringify(Module.hexisleStore ? Module.hexisleStore.entries() : []);
    const bytes = lengthBytesUTF8(text) + 1;
    const copy = _malloc(bytes);
    stringToUTF8(text, copy, bytes);
    return copy;
});
// clang-format on

// clang-format off
EM_JS(void, hexisle_store_apply, (const char* batch), {
    if (Module.hexisleStore)
        Module.hexisleStore.apply(UTF8ToString(batch));
});
// clang-format on

namespace hexisle {

std::vector<SettingsEntry> WebSettingsBackend::ReadAll() const {
    const std::unique_ptr<char, decltype(&std::free)> text(hexisle_store_read(), &std::free);
    return ReadSettingsRecord(text.get());
}

std::vector<SettingsRefusal> WebSettingsBackend::Write(bool clearAll,
                                                       std::span<const SettingsChange> changes) {
    hexisle_store_apply(WriteSettingsChanges(clearAll, changes).c_str());
    return {};
}

}  // namespace hexisle
