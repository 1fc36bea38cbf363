// PropsCreator: the decoration tool. propRef lists the decorations an island may place, ind
// picks the one being placed (propTemp, turned in steps of 60 degrees about the vertical), and
// the placed ones are the island's props.placed list.
#pragma once

#include <string>
#include <vector>

#include "editor/edit_values.hpp"
#include "platform/json/json.hpp"

namespace hexisle {

class PropsCreator {
  public:
    static constexpr int kTurnDegrees = 60;

    // The island's propRef; an island without one may place every decoration there is.
    [[nodiscard]] static std::vector<std::string> PropRef(const Json& document);
    static void SetPropRef(Json& document, const Json& names);
    // Every placed decoration goes; none is scattered in their place.
    static void ClearProps(Json& document);

    // Picks propRef[index] as the decoration being placed (0 to 10, within propRef).
    void Choose(const Json& document, int index);
    void TurnPropLeft() noexcept;   // +60 degrees
    void TurnPropRight() noexcept;  // -60 degrees
    // Places the decoration being placed, as turned, on the hex at `cell`.
    void CreateProp(Json& document, GridCell cell) const;

    [[nodiscard]] int ind() const noexcept { return ind_; }
    // The turn of the decoration being placed, 0 to 300 degrees.
    [[nodiscard]] int propTempAngle() const noexcept { return angle_; }

  private:
    int ind_ = 0;
    int angle_ = 0;
};

}  // namespace hexisle
