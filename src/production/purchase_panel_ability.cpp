// PurchasePanelAbility: payment, panel and effect shared by the site and upgrade sellers.
#include "production/purchase_panel_ability.hpp"

#include <string>

#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/game_object.hpp"
#include "platform/ui/text.hpp"
#include "production/resources_manager.hpp"
#include "world/hex.hpp"

namespace hexisle {

// Supplies the steps of a purchase, while the derived sellers decide in Check and ClickBuy when to
// use them. ListenToButtonAndBalance routes clicks to ClickBuy and balance changes to Check, and
// Dispose ends both. Pay does not test the balance itself, so CanAfford has to be asked first.
void PurchasePanelAbility::SetOff() {
    if (GameObject* fx = LvlUpFx.get())
        fx->SetActive(false);
}

// Call this once: a second call would overwrite the stored listener id, and Dispose could then
// remove only the later listener.
void PurchasePanelAbility::ListenToButtonAndBalance() {
    if (Button* button = upButton.get())
        _clickListener = button->AddListener([this] { ClickBuy(); });
    if (ResourcesManager* coins = ResourcesManager::Instance())
        _softChanged = coins->ChangeSoft.Connect([this] { Check(); });
}

void PurchasePanelAbility::Dispose() {
    _softChanged.Reset();
    // The button may live on in the panel after the building is gone.
    if (Button* button = upButton.get())
        button->RemoveListener(_clickListener);
}

Hex* PurchasePanelAbility::hex() const {
    const Build* build = unit();
    return build ? build->hex.get() : nullptr;
}

// A balance equal to the cost is enough, so 20 coins buy at a cost of 20; with no manager nothing
// is affordable.
bool PurchasePanelAbility::CanAfford() const {
    const ResourcesManager* coins = ResourcesManager::Instance();
    return coins && coins->SoftResource() >= cost;
}

void PurchasePanelAbility::Pay() {
    // The write raises ChangeSoft, so a connected Check runs with the reduced balance before the
    // sound and effect start.
    if (ResourcesManager* coins = ResourcesManager::Instance())
        coins->SetSoftResource(coins->SoftResource() - cost);
    if (AudioSource* sound = sound_cash.get())
        sound->Play();
    if (GameObject* fx = LvlUpFx.get()) {
        fx->SetActive(true);
        Invoke([this] { SetOff(); }, kLvlUpFxSeconds);
    }
}

void PurchasePanelAbility::LogLevel(std::int32_t level) const {
    Log::Info(std::string(kLevelLog) + std::to_string(level), this);
}

void PurchasePanelAbility::ShowCost() const {
    if (Text* label = textCost.get())
        label->SetText(std::to_string(cost));
}

void PurchasePanelAbility::ShowPanel(bool shown) const {
    if (GameObject* panel = visualUI.get())
        panel->SetActive(shown);
}

}  // namespace hexisle
