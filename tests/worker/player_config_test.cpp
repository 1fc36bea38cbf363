// Worker levels: the three stored counts under their keys, read afresh on every use, and the
// level-up effect that restarts on each level-up.
#include "worker/player_config.hpp"

#include <gtest/gtest.h>

#include "platform/particles/particle_system.hpp"
#include "platform/particles/particle_system_settings.hpp"
#include "platform/scene/world.hpp"
#include "platform/settings/settings_system.hpp"
#include "worker/phys_move_ability.hpp"
#include "world/character.hpp"

namespace hexisle {
namespace {

// Builds a small world by hand, with a tagged worker, its movement, a level-up effect and the
// PlayerConfig that ties them together, then checks what the level calls store and change. Levels
// go through the world's settings store, which the tests also read and write directly to compare
// both sides. Tests that look at speed or effect step the world once first, so that they start
// from a running world.
struct WorkerLevels : ::testing::Test {
    World world;
    Ref<PlayerConfig> config;
    Ref<ParticleSystem> effect;
    Ref<PhysMoveAbility> movement;

    WorkerLevels() {
        world.MakeCurrent();
        // The batch stays open until the constructor ends, so the references and tables set below
        // are in place when it closes.
        World::CreationBatch batch(world);
        GameObject& worker = world.CreateObject("Worker");
        worker.SetTag(std::string(Character::kPlayerTag));
        Character& character = worker.AddComponent<Character>();
        movement = worker.AddComponent<PhysMoveAbility>();
        effect = world.CreateObject("LevelUp", &worker.transform()).AddComponent<ParticleSystem>();
        ParticleSystemSettings oneBurst = effect->settings();
        // The effect must be silent until a level-up, or isPlaying would prove nothing.
        oneBurst.playOnAwake = false;
        oneBurst.looping = false;
        // The changes above were made to a copy and reach the effect here.
        effect->SetSettings(oneBurst);
        character.levelUP_FX = effect;
        PlayerConfig& manager = world.CreateObject("PlayerConfig").AddComponent<PlayerConfig>();
        manager.Player = character;
        // The level is the index: 0 gives 6, 1 gives 7 and 2 gives 8.
        manager.speed = {6.f, 7.f, 8.f};
        manager.MaxCountResInventory = {10, 15, 20};
        config = manager;
    }
    SettingsStore& store() { return world.System<SettingsSystem>().store(); }
};

TEST_F(WorkerLevels, AFreshStoreStartsAtZeroEverywhere) {
    EXPECT_EQ(config->OpenHexes(), 0);
    EXPECT_EQ(config->SpeedLevel(), 0);
    EXPECT_EQ(config->ResInventoryLevel(), 0);
    EXPECT_EQ(config->Speed(), (std::vector<float>{6.f, 7.f, 8.f}));
}

TEST_F(WorkerLevels, EachCountLivesUnderItsKeyAndIsReadAfreshEveryTime) {
    config->SetOpenHexes(4);
    // The keys are spelled out on purpose: under another key, levels stored earlier would no
    // longer be found.
    EXPECT_EQ(store().GetInt("PlayerHexes"), 4);
    config->SpeedLevelUp();
    EXPECT_EQ(store().GetInt("PlayerSpeedLevel"), 1);
    config->ResInventoryLevelUp();
    config->ResInventoryLevelUp();
    EXPECT_EQ(store().GetInt("PlayerResInventoryLevel"), 2);

    // Written past the config, so a value it had remembered would still show 1.
    store().SetInt("PlayerSpeedLevel", 0);
    store().SetInt("PlayerHexes", 9);
    EXPECT_EQ(config->SpeedLevel(), 0) << "nothing is cached";
    EXPECT_EQ(config->OpenHexes(), 9);
    // Two level-ups made the level 2, the last index of {10, 15, 20}.
    EXPECT_EQ(config->MaxCountResInventory.at(config->ResInventoryLevel()), 20);
}

TEST_F(WorkerLevels, ASpeedLevelUpChangesTheWalkingSpeedAtOnce) {
    world.Step(0.02f);
    config->SpeedLevelUp();
    EXPECT_FLOAT_EQ(movement->Speed, 7.f);
    config->SpeedLevelUp();
    EXPECT_FLOAT_EQ(movement->Speed, 8.f);
    config->ResInventoryLevelUp();
    EXPECT_FLOAT_EQ(movement->Speed, 8.f) << "capacity leaves the speed alone";
}

TEST_F(WorkerLevels, EachLevelUpRestartsTheEffectFromItsStart) {
    world.Step(0.02f);
    ASSERT_FALSE(effect->isPlaying());
    config->SpeedLevelUp();
    EXPECT_TRUE(effect->isPlaying());
    world.Step(0.25f);
    // The time has to be past zero here, or the zero expected below would not show a restart.
    ASSERT_GT(effect->time(), 0.f);
    // The other kind of level-up restarts the same effect while it is still playing.
    config->ResInventoryLevelUp();
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_FLOAT_EQ(effect->time(), 0.f) << "restarted rather than left to run out";
}

}  // namespace
}  // namespace hexisle
