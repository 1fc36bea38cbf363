// What the fuzz targets share: a broken property stops the run as a crash, which both libFuzzer
// and the replay tests report with the input that caused it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/core/log.hpp"

namespace hexisle::fuzz {

inline void Require(bool holds, std::string_view property) {
    if (holds)
        return;
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    std::abort();
}

// The input as text, with the terminal log off: the game logs what it reads and refuses, and a
// million inputs must not fill the terminal.
[[nodiscard]] inline std::string_view InputText(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = [] {
        Log::SetTerminalEnabled(false);
        return true;
    }();
    static_cast<void>(silenced);
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace hexisle::fuzz
