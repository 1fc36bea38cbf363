// BotPlayer: a simple player program for headless runs: buys the cheapest hex for sale it can
// afford, buys building sites and upgrades, carries building kits and backpack pieces to the
// buildings that take them, and collects from producing buildings, steering the worker with the
// joystick only.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/bot_deliveries.hpp"
#include "app/bot_dice.hpp"
#include "app/bot_kits.hpp"
#include "app/bot_profile.hpp"
#include "app/bot_store.hpp"
#include "app/game_handles.hpp"
#include "app/hex_map.hpp"
#include "app/offer_answerer.hpp"
#include "app/walker.hpp"
#include "world/hex_types.hpp"

namespace hexisle {

class Button;
class Hex;
class Item;
class World;

enum class BotTaskKind {
    None,
    BuyHex,
    BuySite,
    BuyUpgrade,
    Collect,
    BuyStore,
    Deliver,
    FetchKit,
    BringKit,
    LookAround
};

// A kit is worth carrying to a hex already bought, or to one for sale whose price the coins
// cover (standing on it buys it and the kit then lands); otherwise it would be held for nothing.
[[nodiscard]] bool KitWorthCarrying(HexState destination, int price, int coins) noexcept;

// Contract:
// - Call Update once per frame before the world steps; it does nothing until the hex registry
//   is initialized.
// - Walks only over bought hexes (plus the target), so it never starts a purchase by the way.
// - An offer that stops the game clock is answered: its reward while a rewarded advertisement
//   can be had, else its plain button (a profile's habit may read first or refuse the reward).
// - An open rating prompt is closed with its closing button before anything else is done.
// - Habits: decisions at least decisionGapSeconds apart, an idle stretch now and then, and only
//   targets within viewSteps of the worker; with none in view it looks around at a bought cell.
// - Worker upgrades are bought at the store when cheap against the coins or when no hex can be
//   paid (BotStore).
// - Priorities: a carried kit goes to its hex first; then a store level worth buying; then
//   sites and hexes for sale; then lying kits, deliveries of listed backpack pieces, upgrades
//   and collecting. A delivery or a kit is walked onto its hex from outside, since the hex
//   reacts to an entry.
// - A target it cannot reach, or that does not give what was expected in time, is dropped for
//   dropSeconds of game time, so the bot is never stuck on one.
class BotPlayer {
  public:
    struct Settings {
        float decideSeconds = 0.25f;  // between looks for a new task while idle
        float dropSeconds = 30.f;     // how long a failed target is left alone
        float collectSeconds = 5.f;   // the longest stay inside one building
        float purchaseGrace = 1.5f;   // beyond a hex's purchase time
        float buttonSeconds = 1.5f;   // for a panel to show and its purchase to land
        float kitSeconds = 3.f;       // for a kit to be picked up or taken after arrival
        int deliverMinPieces = 1;     // listed pieces of a station's input worth the walk
        Walker::Settings walk{};
        BotHabits habits{};
        std::uint32_t seed = 0;  // of the habits' draws
    };

    // The settings of a profile, its draws seeded by `seed`.
    [[nodiscard]] static Settings For(BotProfile profile, std::uint32_t seed);

    BotPlayer(World& world, float cellSize);
    BotPlayer(World& world, float cellSize, Settings settings);

    void Update();

    [[nodiscard]] BotTaskKind task() const noexcept { return task_.kind; }
    // "buy hex 12", "collect at 3", "idle": for the progress line and logs.
    [[nodiscard]] std::string Activity() const;
    [[nodiscard]] const GameHandles& handles() const noexcept { return handles_; }

  private:
    struct Task {
        BotTaskKind kind = BotTaskKind::None;
        int cell = HexMap::kNone;
        bool arrived = false;
        double since = 0.0;  // game time of the last phase change
        int startLevel = 0;
        bool clicked = false;
        Ref<Item> kit;
    };

    [[nodiscard]] bool EnsureReady();
    [[nodiscard]] bool CloseRatingPrompt();
    void Decide();
    void ChooseTask();
    [[nodiscard]] bool TryLookAround(const std::vector<int>& reach);
    [[nodiscard]] bool InView(int steps) const noexcept;
    [[nodiscard]] bool TryBegin(BotTaskKind kind, int cell,
                                std::optional<glm::vec3> lastPoint = std::nullopt);
    [[nodiscard]] bool TryBeginKit(const std::vector<int>& reach, int coins);
    [[nodiscard]] bool TryBeginDelivery(const std::vector<int>& reach);
    // Cells to walk so that the last step enters `cell` from outside; empty without a way.
    [[nodiscard]] std::vector<int> EntryPath(int from, int cell) const;
    void Act();
    void Finish(bool dropTarget);
    [[nodiscard]] bool IsDropped(int cell) const;
    [[nodiscard]] int WorkerCell() const;
    [[nodiscard]] double now() const;
    [[nodiscard]] static bool Walkable(const Hex& hex);
    [[nodiscard]] static Button* SiteButton(Hex& hex);
    [[nodiscard]] static Button* UpgradeButton(Hex& hex);

    World& world_;
    float cellSize_;
    Settings settings_;
    GameHandles handles_;
    HexMap map_;
    Walker walker_;
    OfferAnswerer offers_;
    BotStore store_;
    BotStations stations_;
    BotKits kits_;
    Task task_;
    BotDice dice_;
    double nextDecision_ = 0.0;
    double lastDecision_ = -1e9;
    std::unordered_map<int, double> droppedUntil_;
};

}  // namespace hexisle
