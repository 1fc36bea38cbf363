// DeviceIdentity: making, checking and keeping the install's identifier.
#include "platform/services/device_identity.hpp"

#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Gives the install a random identifier and keeps it across runs in a small text file. The
// constructor generates a value at once, so there is an identifier before a file is named. UseFile
// then adopts the file's first line if IsWellFormed accepts it, or else generates another value
// and stores that. Generating and checking agree on one layout, lower-case hex with dashes, so
// what is written passes the check when read back.
constexpr std::size_t kLength = 36;  // 8-4-4-4-12 hex digits

bool IsDash(std::size_t index) {
    return index == 8 || index == 13 || index == 18 || index == 23;
}

std::string ReadFirstLine(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string line;
    if (in)
        std::getline(in, line);
    return line;
}

bool WriteAtomically(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    // The error is not tested here: without the directory the open below fails, and that is what
    // returns false.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path side = path;
    side += ".tmp";
    {
        // The inner scope closes the stream before the rename, so the file is complete and no
        // longer held open when it takes its final name.
        std::ofstream out(side, std::ios::trunc);
        out << text << '\n';
        out.flush();
        if (!out)
            return false;
    }
    std::filesystem::rename(side, path, error);
    if (error) {
        std::filesystem::remove(side, error);
        return false;
    }
    return true;
}

}  // namespace

DeviceIdentity::DeviceIdentity(World& world) : WorldSystem(world), identifier_(NewIdentifier()) {}

std::string DeviceIdentity::NewIdentifier() {
    std::random_device entropy;
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t word = entropy();
        for (std::size_t b = 0; b < 4; ++b)
            bytes[i + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    // Keeps the low four bits: 0xB7 becomes 0x47, so the digit after the second dash is 4.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4: random
    // Keeps the low six bits: 0xF1 becomes 0xB1, so the digit after the third dash is 8, 9, a or
    // b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(kLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes before these bytes land at characters 8, 13, 18 and 23, the positions IsDash
        // tests; the two must change together.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

// Checks the layout alone: upper-case digits are refused, while the version and variant digits may
// be any hex.
bool DeviceIdentity::IsWellFormed(std::string_view identifier) noexcept {
    if (identifier.size() != kLength)
        return false;
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        const char c = identifier[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (IsDash(i) ? c != '-' : !hex)
            return false;
    }
    return true;
}

bool DeviceIdentity::UseFile(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        const std::string stored = ReadFirstLine(path);
        if (IsWellFormed(stored)) {
            identifier_ = stored;
            return true;
        }
        Log::Warning("Device identifier file holds no identifier; making a new one: " +
                     path.string());
    }
    // Held apart until the write succeeds, so a failure leaves the present identifier_ as it was.
    const std::string fresh = NewIdentifier();
    if (!WriteAtomically(path, fresh)) {
        Log::Warning("Could not keep the device identifier; it holds for this run only: " +
                     path.string());
        return false;
    }
    identifier_ = fresh;
    return true;
}

}  // namespace hexisle
