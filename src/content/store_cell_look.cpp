// StoreCellLook: the caption and icon colour of each upgrade kind.
#include "content/store_cell_look.hpp"

#include <string>

#include "interface/store/build_ui_cell.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace hexisle {
namespace {

// Gives a store cell its caption and icon colour according to the upgrade kind it sells.
constexpr Color kBackpackIcon{0.72f, 0.45f, 0.22f, 1.f};
constexpr Color kSpeedIcon{0.30f, 0.62f, 0.92f, 1.f};

}  // namespace

void StoreCellLook::Start() {
    const BuildUiCell* sold = cell.get();
    if (!sold)
        return;
    // Any kind other than inventory is shown as speed, so a third kind would need a branch of its
    // own.
    const bool backpack = sold->Type == UpgradeType::inventory;
    if (Text* label = caption.get())
        label->SetText(std::string(backpack ? kBackpackCaption : kSpeedCaption));
    if (Image* picture = icon.get())
        picture->SetColor(backpack ? kBackpackIcon : kSpeedIcon);
}

}  // namespace hexisle
