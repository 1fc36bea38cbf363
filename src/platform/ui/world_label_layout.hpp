// WorldLabelLayout: how a label in the world shows and gives way where labels crowd.
#pragma once

namespace hexisle {

// World labels keep one size on screen, whatever their distance. Where two would overlap, the
// higher priority keeps its place; a movable label then tries places above and below, any
// other is left out for the frame. Buttons on world canvases outrank every label.
struct WorldLabelLayout {
    static constexpr int kName = 0;   // region names: large, and free to move
    static constexpr int kCount = 1;  // stock counts, flying amounts
    static constexpr int kPrice = 2;  // what a hex costs
    static constexpr int kGuide = 3;  // pointers for a newcomer

    int priority = kCount;
    bool movable = false;
    bool badge = false;     // on a rounded plate; otherwise outlined
    bool coinIcon = false;  // a coin before the text, for prices

    friend bool operator==(const WorldLabelLayout&, const WorldLabelLayout&) = default;
};

}  // namespace hexisle
