// UrlOpener: the address checks and the hand-over to the launcher.
#include "platform/services/url_opener.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// Vets an address and passes it to a process launcher as the last argument of the configured
// command. Open checks for emptiness, then length and characters, then the scheme, and starts the
// opener only when all of them pass. The launcher and command setters throw on an unusable value
// and keep the earlier one. EndOfFrame polls the launcher, which is how started openers get
// followed up.
bool HasSpaceOrControl(std::string_view url) {
    return std::any_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up would be negative and count as control
        // characters; the cast lets UTF-8 through.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

// For the log: short, and with control characters masked so an address cannot forge lines.
std::string Shown(std::string_view url) {
    constexpr std::size_t kShownLength = 200;
    std::string shown(url.substr(0, kShownLength));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return shown;
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    // Taken as unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

UrlOpener::UrlOpener(World& world)
    : WorldSystem(world), launcher_(std::make_unique<RecordingProcessLauncher>()) {}

void UrlOpener::SetLauncher(std::unique_ptr<ProcessLauncher> launcher) {
    if (!launcher)
        throw std::invalid_argument("UrlOpener::SetLauncher: the launcher is null");
    launcher_ = std::move(launcher);
}

void UrlOpener::SetCommand(std::vector<std::string> command) {
    if (command.empty() || command.front().empty())
        throw std::invalid_argument("UrlOpener::SetCommand: no opener program");
    command_ = std::move(command);
}

// Stored in lower case because Open compares them with the lower-case result of SchemeOf. Entries
// carry no colon, and an empty list refuses every address.
void UrlOpener::SetAllowedSchemes(std::vector<std::string> schemes) {
    for (std::string& scheme : schemes)
        scheme = Lower(scheme);
    schemes_ = std::move(schemes);
}

std::string UrlOpener::SchemeOf(std::string_view url) {
    // RFC 3986: a letter, then letters, digits, "+", "-" or ".", then ":".
    const std::size_t colon = url.find(':');
    // Ruling out a colon at 0 also keeps scheme.front() below from reading an empty view.
    if (colon == std::string_view::npos || colon == 0)
        return {};
    const std::string_view scheme = url.substr(0, colon);
    if (!std::isalpha(static_cast<unsigned char>(scheme.front())))
        return {};
    for (char c : scheme)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return {};
    return Lower(scheme);
}

bool UrlOpener::Open(std::string_view url) {
    if (url.empty()) {
        Log::Warning("Cannot open an empty address");
        return false;
    }
    const std::string shown = Shown(url);
    if (url.size() > kMaxLength || HasSpaceOrControl(url)) {
        Log::Warning("Refused to open a malformed address: " + shown);
        return false;
    }
    const std::string scheme = SchemeOf(url);
    // The emptiness test matters when the allowed list itself holds an empty entry, which would
    // otherwise match an address without a scheme.
    if (std::find(schemes_.begin(), schemes_.end(), scheme) == schemes_.end() || scheme.empty()) {
        Log::Warning("Refused to open an address whose scheme is not allowed: " + shown);
        return false;
    }
    // A copy, so that command_ stays free of this address for the next call.
    std::vector<std::string> arguments = command_;
    arguments.emplace_back(url);
    if (!launcher_->Launch(arguments)) {
        Log::Warning("Could not open address: " + shown);
        return false;
    }
    Log::Info("Opening address: " + shown);
    return true;
}

void UrlOpener::EndOfFrame() {
    launcher_->Poll();
}

}  // namespace hexisle
