// Picks a texture-free look for a sprite from words in its name.
#include "draw/interface/sprite_look.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace hexisle {
namespace {

// Turns a sprite's name into one of four looks by searching its lower-cased form for fixed words.
// LookOfSprite returns Plain for an empty name, tries the ring words and then the circle words
// through ContainsAny, and falls back to Panel.
constexpr std::array kCircleWords = {std::string_view("circle"), std::string_view("round"),
                                     std::string_view("knob"), std::string_view("dot")};
constexpr std::array kRingWords = {std::string_view("ring"), std::string_view("outline")};

// A substring search, so "ring" is also found in "rings".
bool ContainsAny(const std::string& lower, const auto& words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
        return lower.find(word) != std::string::npos;
    });
}

}  // namespace

SpriteLook LookOfSprite(std::string_view name) {
    if (name.empty())
        return SpriteLook::Plain;
    std::string lower(name);
    // std::tolower is undefined for negative values, hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Rings first: "round ring" is an outline.
    if (ContainsAny(lower, kRingWords))
        return SpriteLook::Ring;
    if (ContainsAny(lower, kCircleWords))
        return SpriteLook::Circle;
    return SpriteLook::Panel;
}

}  // namespace hexisle
