// Text: a label on a canvas (screen label) or on a scene object of its own (world label).
#pragma once

#include <string>
#include <utility>

#include "platform/ui/graphic.hpp"
#include "platform/ui/text_anchor.hpp"
#include "platform/ui/world_label_layout.hpp"

namespace hexisle {

// Labels let the pointer through unless told otherwise, so captions never hide their buttons.
class Text : public Graphic {
  public:
    static constexpr int kDefaultFontSize = 14;

    Text() : Graphic(false) {}
    explicit Text(std::string text) : Graphic(false), text_(std::move(text)) {}

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Points; at least 1.
    [[nodiscard]] int fontSize() const noexcept { return fontSize_; }
    void SetFontSize(int size) noexcept { fontSize_ = size < 1 ? 1 : size; }
    [[nodiscard]] TextAnchor alignment() const noexcept { return alignment_; }
    void SetAlignment(TextAnchor alignment) noexcept { alignment_ = alignment; }
    // Font asset name; empty for the front-end's default font.
    [[nodiscard]] const std::string& font() const noexcept { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

    // Read only for labels in the world without a canvas.
    [[nodiscard]] const WorldLabelLayout& worldLayout() const noexcept { return worldLayout_; }
    void SetWorldLayout(WorldLabelLayout layout) noexcept { worldLayout_ = layout; }

    // Drawn in the scene rather than on a screen canvas.
    [[nodiscard]] bool isWorldLabel() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string text_;
    int fontSize_ = kDefaultFontSize;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    std::string font_;
    WorldLabelLayout worldLayout_;
};

}  // namespace hexisle
