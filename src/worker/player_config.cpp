// PlayerConfig: the stored counts and the two level-ups.
#include "worker/player_config.hpp"

#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "worker/phys_move_ability.hpp"
#include "world/character.hpp"

namespace hexisle {

// The 0 is the fallback for a key with no stored value, so a fresh game starts with no bought
// hexes and at the first entry of both level tables.
std::int32_t PlayerConfig::Read(std::string_view key) const {
    return world().System<SettingsSystem>().store().GetInt(key, 0);
}

void PlayerConfig::Write(std::string_view key, std::int32_t value) const {
    world().System<SettingsSystem>().store().SetInt(key, value);
}

std::int32_t PlayerConfig::OpenHexes() const {
    return Read(kOpenHexesKey);
}
void PlayerConfig::SetOpenHexes(std::int32_t count) const {
    Write(kOpenHexesKey, count);
}
std::int32_t PlayerConfig::SpeedLevel() const {
    return Read(kSpeedLevelKey);
}
void PlayerConfig::SetSpeedLevel(std::int32_t level) const {
    Write(kSpeedLevelKey, level);
}
std::int32_t PlayerConfig::ResInventoryLevel() const {
    return Read(kResInventoryLevelKey);
}
void PlayerConfig::SetResInventoryLevel(std::int32_t level) const {
    Write(kResInventoryLevelKey, level);
}

// The new level must be stored before SetSpeed, which reads it back: going from 1 to 2, a swapped
// order would look up speed[1] again. With no worker the level is still stored, and the movement
// ability picks it up at its initialization.
void PlayerConfig::SpeedLevelUp() const {
    SetSpeedLevel(SpeedLevel() + 1);
    if (Character* worker = Player.get())
        if (PhysMoveAbility* movement = worker->GetAbility<PhysMoveAbility>())
            movement->SetSpeed();
    PlayLevelUp();
}

void PlayerConfig::ResInventoryLevelUp() const {
    // The backpack reads the level at each capacity check, so the next pick-up sees it.
    SetResInventoryLevel(ResInventoryLevel() + 1);
    PlayLevelUp();
}

// A missing worker skips just the effect; the raised level is already stored by then.
void PlayerConfig::PlayLevelUp() const {
    if (const Character* worker = Player.get())
        worker->PlayLevelUp();
}

}  // namespace hexisle
