// TextFx: the holder of the floating "+N" texts that rise over producing buildings.
#pragma once

#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/scene/component.hpp"
#include "platform/scene/prefab.hpp"
#include "platform/scene/ref.hpp"
#include "production/i_coin_texts.hpp"

namespace hexisle {

struct SceneSearch;
class TextResFx;

// Contract: one holder is registered; a second one, made while the first lives, destroys its
// own scene object at creation. Texts come from the template instance pool and give themselves
// back (a delayed-return component on the template); the holder never takes them back.
class TextFx : public Behaviour, public ICoinTexts {
  public:
    static constexpr std::string_view kPlusPrefix = "+";

    // Designer-set: a template with a TextResFx on its root.
    Prefab FxTemplate;

    // The registered holder; before any registration, the first in the loaded scenes.
    [[nodiscard]] static TextFx* Instance();

    // A text under the holder, at `position` (world), in the holder's rotation, at scale 1,
    // reading "+" and `coins`. None without a template.
    TextResFx* SpawnText(glm::vec3 position, std::int32_t coins);
    void ShowCoinText(glm::vec3 position, std::int32_t coins) override {
        SpawnText(position, coins);
    }

    void Awake() override;

  private:
    static Ref<TextFx> instance_;
    static SceneSearch search_;  // a miss is not searched again until a component is added
};

}  // namespace hexisle
