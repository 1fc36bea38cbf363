// The interface's type scale: the few text sizes every label picks from, in canvas units.
#pragma once

#include <array>

namespace hexisle {

// Each step about a fifth larger than the one below; screens of other sizes and densities
// scale the canvas, never the steps.
struct TypeScale {
    static constexpr int kCaption = 22;  // small print: counts on buildings, captions of tabs
    static constexpr int kBody = 26;     // running text, prices, notes
    static constexpr int kHeading = 32;  // buttons, balances, panel headings, the guide
    static constexpr int kTitle = 40;    // panel titles, region names
    static constexpr int kFigure = 48;   // the one large number of an offer
    static constexpr int kDisplay = 64;  // the game's name

    static constexpr std::array kSteps = {kCaption, kBody, kHeading, kTitle, kFigure, kDisplay};
};

}  // namespace hexisle
