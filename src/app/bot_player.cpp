// BotPlayer: task choice and the steps of each task.
#include "app/bot_player.hpp"

#include <algorithm>
#include <limits>
#include <numeric>

#include "app/prices_on_offer.hpp"
#include "content/start_scene.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "production/build_inventory.hpp"
#include "production/build_player_trigger.hpp"
#include "production/buy_build_ability.hpp"
#include "production/buy_upgrade_ability.hpp"
#include "production/item.hpp"
#include "production/resources_manager.hpp"
#include "production/ui_player_trigger.hpp"
#include "worker/joystick.hpp"
#include "worker/res_inventory_ability.hpp"
#include "world/build.hpp"
#include "world/character.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"
#include "world/upgrade_levels.hpp"

namespace hexisle {
namespace {

// The pause between searches for the game's objects while some are still missing, so that
// EnsureReady does not search every frame.
constexpr float kFindAgainSeconds = 1.f;

// A hex without a building, or a building without a stock, counts as empty.
int StockOf(Hex& hex) {
    Build* building = hex.build.get();
    BuildInventory* stock = building ? building->GetAbility<BuildInventory>() : nullptr;
    if (!stock)
        return 0;
    const auto& counts = stock->Count_Resources();
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Finds where the worker must stand to set off the building's trigger of the given type, falling
// back to the hex's own position when there is none.
template <class Relay>
glm::vec3 VolumeOf(Hex& hex) {
    Build* building = hex.build.get();
    Relay* relay = building ? building->GetAbility<Relay>() : nullptr;
    return relay ? relay->transform().position() : hex.transform().position();
}

// A step further than a cell counts the same as a few coins more: the bot prefers near targets.
double Weighted(int price, int steps) {
    // Each step adds 2 percent: 100 coins at 5 steps weighs 110 and so beats 112 coins at no
    // distance. A price of 0 stays 0 however far away it is.
    return static_cast<double>(price) * (1.0 + 0.02 * steps);
}

// Apart from the offers' draws, so that reading an offer never changes where the bot walks.
constexpr std::uint32_t kPlayDiceSalt = 0x9e3779b9u;

}  // namespace

// The price matters only for a hex still for sale; for a bought one it is ignored.
bool KitWorthCarrying(HexState destination, int price, int coins) noexcept {
    return IsBought(destination) || (destination == HexState::ToBuy && price <= coins);
}

BotPlayer::Settings BotPlayer::For(BotProfile profile, std::uint32_t seed) {
    Settings settings;
    settings.habits = HabitsOf(profile);
    settings.seed = seed;
    return settings;
}

BotPlayer::BotPlayer(World& world, float cellSize) : BotPlayer(world, cellSize, Settings{}) {}

BotPlayer::BotPlayer(World& world, float cellSize, Settings settings)
    : world_(world),
      cellSize_(cellSize),
      settings_(settings),
      walker_(settings.walk),
      offers_(settings.habits.offers, settings.seed),
      dice_(settings.seed ^ kPlayDiceSalt) {}

double BotPlayer::now() const {
    return world_.clock().time();
}

// Cheap once everything is found. Until then nextDecision_ doubles as the retry timer, which works
// because no decision can be due before the handles exist.
bool BotPlayer::EnsureReady() {
    if (handles_.IsReady() && handles_.joystick && map_.size() > 0)
        return true;
    if (now() < nextDecision_)
        return false;
    nextDecision_ = now() + kFindAgainSeconds;
    handles_ = GameHandles::Find(world_);
    if (!handles_.IsReady() || !handles_.joystick)
        return false;
    // The map comes before the stations, which are picked from it.
    map_ = HexMap(handles_.hexManager->hexes, cellSize_);
    store_.Find(world_);
    stations_ = BotStations(map_);
    // Clears the retry pause, so that Update can decide in this same frame.
    nextDecision_ = now();
    return map_.size() > 0;
}

// The one rule for where the bot may walk; the distances, the paths and the entry neighbour all
// use it.
bool BotPlayer::Walkable(const Hex& hex) {
    return hex.hexType != HexType::none && IsBought(hex.hexState);
}

// Null when the building, its ability or the button is absent; ChooseTask then does not offer the
// site at all.
Button* BotPlayer::SiteButton(Hex& hex) {
    Build* building = hex.build.get();
    BuyBuildAbility* seller = building ? building->GetAbility<BuyBuildAbility>() : nullptr;
    return seller ? seller->upButton.get() : nullptr;
}

Button* BotPlayer::UpgradeButton(Hex& hex) {
    Build* building = hex.build.get();
    BuyUpgradeAbility* seller = building ? building->GetAbility<BuyUpgradeAbility>() : nullptr;
    return seller ? seller->upButton.get() : nullptr;
}

// May be HexMap::kNone when the worker stands off the grid, a case TryBegin handles by walking
// straight to the target.
int BotPlayer::WorkerCell() const {
    return map_.CellOf(handles_.worker->transform().position());
}

// Entries are not erased when they run out. The stored time is compared with the clock, so a
// dropped cell becomes eligible again by itself.
bool BotPlayer::IsDropped(int cell) const {
    const auto found = droppedUntil_.find(cell);
    return found != droppedUntil_.end() && found->second > now();
}

// Negative steps mean unreachable, while a negative viewSteps means no limit. With viewSteps 3, a
// cell at 3 steps passes and cells at 4 or -1 do not.
bool BotPlayer::InView(int steps) const noexcept {
    return steps >= 0 &&
           (settings_.habits.play.viewSteps < 0 || steps <= settings_.habits.play.viewSteps);
}

// Returns true whenever the prompt was showing, even if no button was found on it, so Update does
// nothing else that frame. It runs before EnsureReady, hence the joystick handle may still be
// empty here.
bool BotPlayer::CloseRatingPrompt() {
    GameObject* close = world_.Find(kRateCloseButtonPath);
    if (!close || !close->activeInHierarchy())
        return false;
    walker_.Stop(handles_.joystick.get());
    if (Button* button = close->GetComponent<Button>())
        (void)button->Click();
    return true;
}

void BotPlayer::Decide() {
    const PlayHabit& habit = settings_.habits.play;
    // Recorded even when the bot then idles, because Finish measures the decision gap from it.
    lastDecision_ = now();
    // Set before choosing, so that finding no task also waits. With decideSeconds 1 and a gap of
    // 3, the next try comes after 3 seconds.
    nextDecision_ = now() + std::max(settings_.decideSeconds, habit.decisionGapSeconds);
    // The test for zero comes first so that a habit without idling draws no dice here.
    if (habit.idleChance > 0.f && dice_.Chance(habit.idleChance)) {
        nextDecision_ = now() + dice_.Between(habit.idleMinSeconds, habit.idleMaxSeconds);
        return;
    }
    ChooseTask();
}

// Runs one frame of the bot: offers and prompts first, then either a decision or the current task.
// A task walks until it arrives and from then on goes to Act each frame, starting with the frame
// of arrival.
void BotPlayer::Update() {
    // An offer stops the clock until it is answered; nothing else moves meanwhile.
    if (world_.clock().timeScale() == 0.f) {
        (void)offers_.Answer(world_);
        return;
    }
    // Nobody plays on behind a prompt that covers the screen.
    if (CloseRatingPrompt())
        return;
    if (!EnsureReady())
        return;
    if (task_.kind == BotTaskKind::None) {
        if (now() >= nextDecision_)
            Decide();
        return;
    }
    if (!task_.arrived) {
        switch (walker_.Update(world_, handles_.worker->transform(), *handles_.joystick)) {
            case WalkStatus::Arrived:
                task_.arrived = true;
                // Restarts the time at arrival, so the limits in Act measure the stay at the
                // target and not the walk there.
                task_.since = now();
                break;
            case WalkStatus::Stuck:
            // A walker with nothing to walk while the task has not arrived can never finish it, so
            // this counts as a failure like being stuck.
            case WalkStatus::Idle:
                Finish(true);
                return;
            case WalkStatus::Walking:
                return;
        }
    }
    Act();
}

// Gathers the best candidate of each purchase and of collecting in one pass over the map, then
// tries the tasks in a fixed order until one begins. A candidate that TryBegin finds no path to is
// dropped for a while, so a later decision can pick another of its kind.
void BotPlayer::ChooseTask() {
    const int coins = handles_.resources->SoftResource();
    const std::vector<int> reach =
        map_.Distances(WorkerCell(), [](const Hex& hex) { return Walkable(hex); });

    struct Choice {
        BotTaskKind kind = BotTaskKind::None;
        int cell = HexMap::kNone;
        double score = std::numeric_limits<double>::max();
    };
    Choice site, sale, upgrade, collect;
    // The lowest score wins and a tie keeps the earlier one. Scores are compared only within one
    // kind; between kinds the order of the attempts below decides.
    auto offer = [](Choice& best, BotTaskKind kind, int cell, double score) {
        if (score < best.score)
            best = {kind, cell, score};
    };
    // Only the walkable area and its rim can hold a target, so a large island costs no more
    // than the part already bought.
    auto consider = [&](int cell, int steps) {
        Hex* hex = map_.hex(cell);
        if (!hex || hex->hexType == HexType::none || IsDropped(cell))
            return;
        switch (hex->hexState) {
            case HexState::ToBuy:
                if (hex->costPurchase <= coins)
                    offer(sale, BotTaskKind::BuyHex, cell, Weighted(hex->costPurchase, steps));
                break;
            case HexState::Open:
                if (hex->costBuildPurchase <= coins && SiteButton(*hex))
                    offer(site, BotTaskKind::BuySite, cell,
                          Weighted(hex->costBuildPurchase, steps));
                break;
            case HexState::Construct: {
                // A constructed hex can be a candidate for both an upgrade and collecting, so the
                // two checks do not exclude each other.
                const std::optional<std::int32_t> upgradeCost = NextUpgradeCost(*hex);
                if (upgradeCost && *upgradeCost <= coins && UpgradeButton(*hex))
                    offer(upgrade, BotTaskKind::BuyUpgrade, cell, Weighted(*upgradeCost, steps));
                // Negated because the lowest score wins: 12 units at 2 steps score -3 and beat 20
                // units at 8 steps, which score -2. The added 2 keeps the divisor above zero when
                // the worker already stands there.
                if (const int stock = StockOf(*hex); stock > 0)
                    offer(collect, BotTaskKind::Collect, cell,
                          -static_cast<double>(stock) / (steps + 2));
                break;
            }
            default:
                break;
        }
    };
    // An unreached cell may border several reached ones. The mark has it considered once, at one
    // step more than the first of them in cell order.
    std::vector<bool> rimSeen(reach.size(), false);
    for (int cell = 0; cell < map_.size(); ++cell) {
        const int steps = reach[static_cast<std::size_t>(cell)];
        if (!InView(steps))
            continue;
        consider(cell, steps);
        for (const int next : map_.Neighbours(cell))
            if (reach[static_cast<std::size_t>(next)] < 0 &&
                !rimSeen[static_cast<std::size_t>(next)]) {
                rimSeen[static_cast<std::size_t>(next)] = true;
                consider(next, steps + 1);
            }
    }
    // The worker takes no other kit while it carries one, so that one goes first, when its hex
    // can take it now.
    Item* carried = BotKits::Carried(*handles_.worker);
    // The view limit is not applied here, so a kit already in hand goes to its hex however far
    // that is. The hexId serves as the cell number, which holds only while HexMap numbers its
    // cells by it.
    if (carried)
        if (const Hex* destination = kits_.DestinationOf(*carried);
            destination && !IsDropped(destination->hexId) &&
            KitWorthCarrying(destination->hexState, destination->costPurchase, coins) &&
            TryBegin(BotTaskKind::BringKit, destination->hexId))
            return;
    if (const auto level = store_.Choose(coins, sale.kind != BotTaskKind::None)) {
        const int cell = map_.CellOf(store_.position());
        // Only a bought store hex: standing on one for sale would buy it.
        if (cell != HexMap::kNone && Walkable(*map_.hex(cell)) && !IsDropped(cell) &&
            TryBegin(BotTaskKind::BuyStore, cell)) {
            // Called only after the walk has begun, so a store that cannot be reached does not
            // start a purchase.
            store_.Begin(level->type);
            return;
        }
    }
    for (const Choice& choice : {site, sale})
        if (choice.kind != BotTaskKind::None && TryBegin(choice.kind, choice.cell))
            return;
    // The test for a carried kit stands first and so also skips the kit refresh while the worker's
    // hands are full.
    if ((!carried && TryBeginKit(reach, coins)) || TryBeginDelivery(reach))
        return;
    for (const Choice& choice : {upgrade, collect})
        if (choice.kind != BotTaskKind::None && TryBegin(choice.kind, choice.cell))
            return;
    (void)TryLookAround(reach);
}

// The last resort when nothing in view is worth doing: walks to a random reachable cell beyond the
// view, which brings other cells into view. Without a view limit there is no such cell.
bool BotPlayer::TryLookAround(const std::vector<int>& reach) {
    if (settings_.habits.play.viewSteps < 0)
        return false;
    std::vector<int> beyond;
    for (int cell = 0; cell < map_.size(); ++cell)
        if (reach[static_cast<std::size_t>(cell)] > settings_.habits.play.viewSteps)
            beyond.push_back(cell);
    if (beyond.empty())
        return false;
    // A draw of 0.5 over 5 cells picks index 2. The min below guards against a product that
    // reaches the size itself.
    const auto pick = static_cast<std::size_t>(dice_.Unit() * static_cast<double>(beyond.size()));
    return TryBegin(BotTaskKind::LookAround, beyond[std::min(pick, beyond.size() - 1)]);
}

// Picks the nearest kit in view whose hex is worth serving; of two equally near, the first listed
// stays.
bool BotPlayer::TryBeginKit(const std::vector<int>& reach, int coins) {
    kits_.Refresh(world_, *handles_.worker);
    const BotKits::Lying* nearest = nullptr;
    int nearestSteps = 0;
    for (const BotKits::Lying& lying : kits_.lying()) {
        const int cell = map_.CellOf(lying.position);
        // Turns a kit off the grid into -1 steps, which InView refuses, and avoids indexing reach
        // with kNone.
        const int steps = cell == HexMap::kNone ? -1 : reach[static_cast<std::size_t>(cell)];
        const Hex* destination = lying.destination.get();
        if (!InView(steps) || IsDropped(cell) || (nearest && steps >= nearestSteps) ||
            !destination ||
            !KitWorthCarrying(destination->hexState, destination->costPurchase, coins))
            continue;
        nearest = &lying;
        nearestSteps = steps;
    }
    // The kit is picked up by touch, wherever on its hex it lies.
    if (!nearest ||
        !TryBegin(BotTaskKind::FetchKit, map_.CellOf(nearest->position), nearest->position))
        return false;
    // Must follow TryBegin, which replaces the whole task and with it the kit handle. Act reads
    // this handle to notice that the kit has gone.
    task_.kit = nearest->kit;
    return true;
}

bool BotPlayer::TryBeginDelivery(const std::vector<int>& reach) {
    auto* backpack = handles_.worker->GetAbility<ResInventoryAbility>();
    // Pieces are listed only while they fly to the carry point, so this is mostly empty.
    if (!backpack || backpack->resources().empty() || stations_.empty())
        return false;
    std::vector<DeliveryOption> options;
    for (const BotStations::Standing& station : stations_.StandingNow(map_)) {
        const int steps = reach[static_cast<std::size_t>(station.cell)];
        if (InView(steps) && !IsDropped(station.cell))
            options.push_back({station.cell, station.accepts, steps});
    }
    // The result is an index into options, not a cell, and is negative when no station suits.
    // Stations out of view or dropped are missing from options, so the two numbers differ.
    const int chosen = ChooseDelivery(options, CountPieces(*backpack), settings_.deliverMinPieces);
    return chosen >= 0 &&
           TryBegin(BotTaskKind::Deliver, options[static_cast<std::size_t>(chosen)].cell);
}

// A worker already on the target would cause no entry by staying. The path then leads out to a
// bought neighbour and back: standing on 12 with 7 bought beside it gives 7, 12. With no such
// neighbour the path is empty.
std::vector<int> BotPlayer::EntryPath(int from, int cell) const {
    auto walkable = [](const Hex& hex) { return Walkable(hex); };
    if (from != cell)
        return map_.Path(from, cell, walkable);
    for (const int next : map_.Neighbours(cell))
        if (const Hex* hex = map_.hex(next); hex && Walkable(*hex))
            return {next, cell};
    return {};
}

// Plans the route and replaces the current task only if there is one; otherwise the cell is
// dropped and the task stays as it was. The cell must hold a hex, since it is dereferenced below.
bool BotPlayer::TryBegin(BotTaskKind kind, int cell, std::optional<glm::vec3> lastPoint) {
    const int from = WorkerCell();
    std::vector<glm::vec3> waypoints;
    if (from == HexMap::kNone) {
        waypoints.push_back(map_.centre(cell));
    } else {
        // A hex for sale is entered from its nearest bought neighbour; a station or a kit's hex
        // from outside, since each reacts to an entry.
        const bool needsEntry = kind == BotTaskKind::Deliver || kind == BotTaskKind::BringKit;
        const std::vector<int> path =
            needsEntry ? EntryPath(from, cell)
                       : map_.Path(from, cell, [](const Hex& hex) { return Walkable(hex); });
        if (path.empty()) {
            droppedUntil_[cell] = now() + settings_.dropSeconds;
            return false;
        }
        for (const int step : path)
            waypoints.push_back(map_.centre(step));
    }
    Hex& hex = *map_.hex(cell);
    // An upgrade goes over the hex's centre and then on to the volume. Collecting replaces the
    // last centre instead, so the worker heads straight for the volume.
    if (kind == BotTaskKind::BuyUpgrade)
        waypoints.push_back(VolumeOf<UIPlayerTrigger>(hex));
    else if (kind == BotTaskKind::Collect)
        waypoints.back() = VolumeOf<BuildPlayerTrigger>(hex);
    if (lastPoint)
        waypoints.push_back(*lastPoint);
    walker_.Start(std::move(waypoints));
    // The upgrade level at the start is kept so that Act can tell a finished upgrade by its rise.
    task_ = Task{kind, cell, false, now(), hex.Level_upgrade(), false, {}};
    return true;
}

// Called each frame once the worker has arrived. Success is read from the game's state rather than
// from a click's result; running out of time mostly drops the target so that the bot tries
// something else.
void BotPlayer::Act() {
    Hex* hex = map_.hex(task_.cell);
    if (!hex) {
        Finish(false);
        return;
    }
    const double waited = now() - task_.since;
    switch (task_.kind) {
        // Standing on the hex is all this needs. With a purchase time of 3 seconds and a grace of
        // 2, the target is given up after 5.
        case BotTaskKind::BuyHex:
            if (IsBought(hex->hexState))
                Finish(false);
            else if (waited > hex->timePurchase + settings_.purchaseGrace)
                Finish(true);
            return;
        case BotTaskKind::BuySite:
            if (hex->hexState == HexState::Construct) {
                Finish(false);
            } else if (waited > settings_.buttonSeconds) {
                Finish(true);
            } else if (!task_.clicked) {
                // Tried again each frame until a click is accepted; the flag then stops further
                // clicks while the building is going up.
                if (Button* button = SiteButton(*hex))
                    task_.clicked = button->Click();
            }
            return;
        case BotTaskKind::BuyUpgrade:
            if (hex->Level_upgrade() > task_.startLevel) {
                Finish(false);
            } else if (waited > settings_.buttonSeconds) {
                Finish(true);
            } else if (Button* button = UpgradeButton(*hex);
                       button && button->gameObject().activeInHierarchy()) {
                // The panel shows once the worker's entry has reached the volume.
                (void)button->Click();
            }
            return;
        // Running out of time is no failure here, so the station is not dropped and may be chosen
        // again at the next decision.
        case BotTaskKind::Collect:
        case BotTaskKind::Deliver:
            // The entry delivered; the stay collects what the station holds.
            if (StockOf(*hex) == 0 || waited > settings_.collectSeconds)
                Finish(false);
            return;
        // Ends without a drop when the kit is in hand, but also when its handle has gone empty, as
        // there is nothing left to fetch.
        case BotTaskKind::FetchKit:
            if (BotKits::Carried(*handles_.worker) || !task_.kit)
                Finish(false);
            else if (waited > settings_.kitSeconds)
                Finish(true);
            return;
        // Empty hands are the sign that the kit was handed over.
        case BotTaskKind::BringKit:
            if (!BotKits::Carried(*handles_.worker))
                Finish(false);
            else if (waited > settings_.kitSeconds)
                Finish(true);
            return;
        // Arriving was the whole task; the next decision measures its distances from the new
        // place.
        case BotTaskKind::LookAround:
            Finish(false);
            return;
        case BotTaskKind::BuyStore:
            if (const StoreStep step = store_.Act(waited); step != StoreStep::Pending)
                Finish(step == StoreStep::Failed);
            return;
        case BotTaskKind::None:
            return;
    }
}

// Ends the task either way. The drop must come before the reset, which clears the cell it is
// stored under.
void BotPlayer::Finish(bool dropTarget) {
    if (dropTarget)
        droppedUntil_[task_.cell] = now() + settings_.dropSeconds;
    walker_.Stop(handles_.joystick.get());
    task_ = Task{};
    // Keeps the habit's gap from the last decision, not from the end of the task: with a decision
    // at 10 and a gap of 3, a task ending at 11 waits until 13, while one ending at 20 allows a
    // decision at once.
    nextDecision_ = std::max(now(), lastDecision_ + settings_.habits.play.decisionGapSeconds);
}

// The cell is that of the current task, so it is left out of the text when there is none.
std::string BotPlayer::Activity() const {
    const std::string cell = std::to_string(task_.cell);
    switch (task_.kind) {
        case BotTaskKind::BuyHex:
            return "buy hex " + cell;
        case BotTaskKind::BuySite:
            return "buy site " + cell;
        case BotTaskKind::BuyUpgrade:
            return "upgrade " + cell;
        case BotTaskKind::Collect:
            return "collect at " + cell;
        case BotTaskKind::BuyStore:
            return "store at " + cell;
        case BotTaskKind::Deliver:
            return "deliver at " + cell;
        case BotTaskKind::FetchKit:
            return "fetch kit at " + cell;
        case BotTaskKind::BringKit:
            return "bring kit to " + cell;
        case BotTaskKind::LookAround:
            return "look around at " + cell;
        case BotTaskKind::None:
            break;
    }
    return "idle";
}

}  // namespace hexisle
