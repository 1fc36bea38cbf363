// A scripted session of the control protocol on the shipped island, driven through the
// dispatcher line by line as `hexisle --headless --control` reads them.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/control_paths.hpp"
#include "app/control_session.hpp"
#include "app/game_handles.hpp"
#include "interface/ads/video_ad.hpp"
#include "interface/offers/offer_texts.hpp"
#include "interface/offers/pop_up_boost.hpp"
#include "interface/offers/pop_up_collect_all.hpp"
#include "interface/offers/pop_up_increase.hpp"
#include "interface/pop_up_manager.hpp"
#include "interface/pop_up_refund.hpp"
#include "platform/settings/settings_store.hpp"
#include "platform/ui/button.hpp"
#include "production/resources_manager.hpp"
#include "run_rig.hpp"
#include "world/hex.hpp"
#include "world/hex_manager.hpp"

namespace hexisle::integration {
namespace {

// Plays the game through JSON lines given to ControlSession::Handle and checks the parsed answers,
// reaching into game objects only where a test needs a panel, a path or a signal the protocol does
// not give. The fixture starts a game in its own folder, answers the consent window and notes the
// start time. Tests then step the clock, walk the worker, tap buttons by the paths that the state
// lists, and compare state snapshots taken before and after. An open offer or consent window sets
// the time scale to 0, so it must be answered before the worker can walk again.
constexpr double kOfferWaitSeconds = 32.0;  // the schedule opens one every 30 s of game time

class ControlRun : public testing::Test {
  protected:
    void SetUp() override { Start(true); }

    // Can be called again to restart on the same folder, but session and game must be reset first:
    // the assignment below would otherwise build the new game while the old one still lives. A
    // fatal check here leaves only this function; gtest skips the test body when that happens
    // under SetUp.
    void Start(bool fresh) {
        game = StartGame(dir.path(), fresh);
        session = std::make_unique<ControlSession>(game->world(), game->cellSize());
        ASSERT_TRUE(Ask(R"({"cmd":"step","seconds":0.1})")["ok"].get<bool>());
        // A fresh store asks for consent first, and holds the clock until it is given.
        if (const Json consent = State()["consent"]; consent["open"].get<bool>()) {
            ASSERT_TRUE(Tap(consent["button"])["ok"].get<bool>());
        }
        // Read after the consent is given, since the clock stands until then.
        startTime = State()["time"];
    }
    // Each answer is a document of its own, so a kept state is a snapshot that later requests do
    // not change. References into it last only as long as that named document.
    Json Ask(const std::string& line) { return Json::parse(session->Handle(line)); }
    Json State() { return Ask(R"({"cmd":"state"})"); }
    // The path is pasted in without escaping, so a quote or backslash in it would break the
    // request.
    Json Tap(const std::string& path) { return Ask(R"({"cmd":"tap","path":")" + path + R"("})"); }
    Json WalkTo(int hex) { return Ask(R"({"cmd":"walk_to","hex":)" + std::to_string(hex) + "}"); }
    // A second at a time until an offer holds the clock; the state then, or the last one.
    Json StepUntilOffer(double limitSeconds = kOfferWaitSeconds) {
        // An offer that is already open returns at once, without a step. With the default limit at
        // most 32 steps are made, and running out is no failure here: the caller has to check that
        // the offer is not null.
        Json state = State();
        for (double waited = 0.0; state["offer"].is_null() && waited < limitSeconds; ++waited) {
            EXPECT_TRUE(Ask(R"({"cmd":"step","seconds":1})")["ok"].get<bool>());
            state = State();
        }
        return state;
    }
    static int HexNamed(const Json& state, const std::string& name) {
        for (const Json& hex : state["hexes"])
            if (hex["name"] == name)
                return hex["id"];
        // This failure does not stop the test; the caller goes on with -1.
        ADD_FAILURE() << "no hex " << name;
        return -1;
    }
    // The farm on the start hex built and left producing, the worker beside it.
    void BuildTheFarmAndStepAside() {
        const Json state = State();
        const int farm = HexNamed(state, "Hex_0_0");
        ASSERT_TRUE(WalkTo(farm)["ok"].get<bool>());
        // Indexing by id relies on each hex standing in the list at the position of its id.
        const Json& site = state["hexes"][static_cast<std::size_t>(farm)]["buttons"]["site"];
        ASSERT_TRUE(Tap(site)["counted"].get<bool>());
        // Stepping off the farm leaves its stock uncollected, which gives a later collect-all
        // offer something to pay.
        ASSERT_TRUE(WalkTo(HexNamed(state, "Hex_0_1"))["ok"].get<bool>());
    }

    // Members are destroyed from last to first, so the session goes before the game whose world it
    // was given, and the folder goes after both.
    TempDir dir{"control"};
    std::unique_ptr<GameSession> game;
    std::unique_ptr<ControlSession> session;
    double startTime = 0.0;  // game time once the island is up and the clock runs
};

TEST_F(ControlRun, WalksToAHexForSaleAndFindsItBoughtAtItsExactPrice) {
    const Json before = Ask(R"({"cmd":"state"})");
    ASSERT_TRUE(before["ok"].get<bool>());
    const int coins = before["coins"];
    int target = -1;
    int price = INT_MAX;
    // Finds the cheapest hex the coins can pay; with 50 coins and prices 30, 20, 0 and 60 it picks
    // 20. A free hex is passed over because it would leave no payment to check.
    for (const Json& hex : before["hexes"])
        if (hex["state"] == "ToBuy" && hex["price"].get<int>() <= coins &&
            hex["price"].get<int>() > 0 && hex["price"].get<int>() < price) {
            target = hex["id"];
            price = hex["price"];
        }
    ASSERT_GE(target, 0) << "no hex for sale within " << coins << " coins";

    std::vector<int> payments;
    ResourcesManager& resources = *GameHandles::Find(game->world()).resources;
    int last = resources.SoftResource();
    // Records each drop of the balance and only remembers a rise: 50 to 30 adds a payment of 20,
    // then 30 to 35 adds none. The connection is declared after the values its callback captures
    // by reference, so it is cut before they go.
    const ScopedConnection ledger = resources.ChangeSoft.Connect([&] {
        if (resources.SoftResource() < last)
            payments.push_back(last - resources.SoftResource());
        last = resources.SoftResource();
    });

    const Json walk = Ask(R"({"cmd":"walk_to","hex":)" + std::to_string(target) + "}");
    ASSERT_TRUE(walk["ok"].get<bool>()) << walk.dump();
    EXPECT_TRUE(walk["arrived"].get<bool>());
    ASSERT_TRUE(Ask(R"({"cmd":"step","seconds":4})")["ok"].get<bool>());

    const Json after = Ask(R"({"cmd":"state"})");
    const Json& hex = after["hexes"][static_cast<std::size_t>(target)];
    EXPECT_EQ(hex["id"], target);
    EXPECT_TRUE(hex["state"] == "Open" || hex["state"] == "Construct") << hex.dump();
    // One entry with the full price: the same sum paid in two parts would fail, as would a second
    // purchase on the way.
    EXPECT_EQ(payments, std::vector<int>{price});
}

TEST_F(ControlRun, TappingASiteButtonByItsPathBuysTheBuilding) {
    const Json before = Ask(R"({"cmd":"state"})");
    // Points into the snapshot above, which therefore has to outlive it. With several matches the
    // last one is kept.
    const Json* site = nullptr;
    for (const Json& hex : before["hexes"])
        if (hex["state"] == "Open" && hex["buttons"].contains("site") &&
            hex["buildPrice"].get<int>() <= before["coins"].get<int>())
            site = &hex;
    ASSERT_NE(site, nullptr) << "no affordable site on the fresh island";
    const std::string path = (*site)["buttons"]["site"];
    // Standing on the site is how a player reaches its button.
    ASSERT_TRUE(
        Ask(R"({"cmd":"walk_to","hex":)" + std::to_string((*site)["id"].get<int>()) + "}")["ok"]
            .get<bool>());
    // Read after the walk, so coins gained or spent on the way do not disturb the price check
    // below.
    const int coins = Ask(R"({"cmd":"state"})")["coins"];
    const Json tap = Ask(R"({"cmd":"tap","path":")" + path + R"("})");
    ASSERT_TRUE(tap["ok"].get<bool>()) << tap.dump();
    EXPECT_TRUE(tap["counted"].get<bool>());
    const Json after = Ask(R"({"cmd":"state"})");
    EXPECT_EQ(after["hexes"][(*site)["id"].get<std::size_t>()]["state"], "Construct");
    EXPECT_EQ(after["coins"].get<int>(), coins - (*site)["buildPrice"].get<int>());
}

TEST_F(ControlRun, TheGuideShowsAHexForSaleThenTheFarmAndStaysGoneAfterTheFirstCollection) {
    const Json fresh = State();
    const Json& guide = fresh["guide"];
    EXPECT_EQ(guide["step"], "buy");
    EXPECT_EQ(guide["line"], "Stand here to buy");
    ASSERT_TRUE(guide["hex"].is_number()) << guide.dump();
    const int forSale = guide["hex"];
    const Json& hex = fresh["hexes"][static_cast<std::size_t>(forSale)];
    EXPECT_EQ(hex["state"], "ToBuy");
    EXPECT_LE(hex["price"].get<int>(), fresh["coins"].get<int>()) << "one the coins pay";

    ASSERT_TRUE(WalkTo(forSale)["ok"].get<bool>());
    ASSERT_TRUE(Ask(R"({"cmd":"step","seconds":4})")["ok"].get<bool>());
    const int farm = HexNamed(fresh, "Hex_0_0");
    // Compares the whole object, so an additional field or a changed line fails as well as a wrong
    // step.
    EXPECT_EQ(State()["guide"],
              Json({{"step", "collect"}, {"hex", farm}, {"line", "Walk here to collect"}}));
    ASSERT_TRUE(WalkTo(farm)["ok"].get<bool>());
    ASSERT_TRUE(Ask(R"({"cmd":"step","seconds":1})")["ok"].get<bool>());
    EXPECT_EQ(State()["guide"], Json({{"step", "done"}, {"hex", nullptr}, {"line", nullptr}}));

    // The session is dropped before its game, and both before the restart on the same folder. The
    // finished guide must then come from what the first game stored.
    session.reset();
    game.reset();
    Start(false);
    EXPECT_EQ(State()["guide"]["step"], "done");
}

TEST_F(ControlRun, BadRequestsGetAnErrorAnswerThatChangesNothing) {
    const PopUpCollectAll& collect = *PopUpManager::Instance()->popUpCollect;
    // The path is taken from the real button while its panel is hidden, so this case tests a
    // button that exists but is not active, unlike the made-up path in the list.
    const std::string hiddenOfferButton = TapPath(collect.ButtonReject->gameObject());
    struct Case {
        std::string line;
        const char* reason;
    };
    // The two StoreCell paths try an index past the store's cells and one that is not a number.
    // The last path names an object that is there but has no button, hence its different reason.
    const Case cases[] = {
        {"not json", "malformed JSON"},
        {R"({"cmd":"dance"})", "unknown command"},
        {R"({"cmd":"walk_to","hex":100000})", "no hex 100000"},
        {R"({"cmd":"tap","path":"No/Such/Button"})", "no active object"},
        {R"({"cmd":"tap","path":")" + hiddenOfferButton + R"("})", "no active object"},
        {R"({"cmd":"tap","path":"BuildStoreUi/Cells/StoreCell[9]/Buy"})", "no active object"},
        {R"({"cmd":"tap","path":"BuildStoreUi/Cells/StoreCell[x]/Buy"})", "no active object"},
        {R"({"cmd":"tap","path":"Island"})", "no button"},
    };
    const Json before = State();
    for (const Case& c : cases) {
        const Json answer = Ask(c.line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << c.line;
        EXPECT_NE(answer["error"].get<std::string>().find(c.reason), std::string::npos)
            << c.line << " gave: " << answer.dump();
    }
    const Json after = State();
    // The whole state is compared, game time included, so a refused request may not even advance
    // the clock.
    EXPECT_EQ(after, before);
    EXPECT_FALSE(after["hexes"].empty());
    EXPECT_FALSE(after["openRegions"].empty());
    EXPECT_TRUE(after["worker"].contains("position"));
    EXPECT_TRUE(after["worker"].contains("speedLevel"));
    EXPECT_TRUE(after["offer"].is_null());
    EXPECT_TRUE(after["bonuses"].empty());
    EXPECT_TRUE(after["ad"].is_null());
    EXPECT_FALSE(after["consent"]["open"].get<bool>());

    const Json stick = Ask(R"({"cmd":"joystick","x":3,"y":0})");
    ASSERT_TRUE(stick["ok"].get<bool>());
    EXPECT_EQ(stick["input"][0], 1.0);  // cut to the ring
    EXPECT_TRUE(Ask(R"({"cmd":"quit"})")["ok"].get<bool>());
    // Quitting only raises a flag that the owner of the session reads; the session still answers
    // this call.
    EXPECT_TRUE(session->quitRequested());
}

// The first offer, 30 s after start-up, collects every stock: its labels show the worth, the
// plain button pays it once and the offer is gone.
TEST_F(ControlRun, TheFirstCollectAllOfferShowsItsWorthAndItsPlainButtonPaysIt) {
    // Without a producing farm there would be no stock for the offer to be worth anything.
    BuildTheFarmAndStepAside();
    const Json open = StepUntilOffer();
    const Json& offer = open["offer"];
    ASSERT_FALSE(offer.is_null()) << "no offer by " << open["time"];
    EXPECT_EQ(offer["kind"], "collectAll");
    // The schedule starts with the island, a little before the session's first answer.
    EXPECT_GE(open["time"].get<double>(), PopUpManager::kScheduleSeconds);
    // The wait goes in whole seconds, so the offer may be noticed up to one second after it
    // opened.
    EXPECT_LE(open["time"].get<double>() - startTime, PopUpManager::kScheduleSeconds + 1.0);
    EXPECT_EQ(open["timeScale"], 0.0);
    const int worth = offer["worth"];
    EXPECT_GT(worth, 0) << "the farm produced for half a minute";
    std::vector<std::string> shown;
    for (const auto& [path, text] : offer["texts"].items())
        shown.push_back(text);
    // The labels carry the worth itself: at 12 coins one must read 24, the doubled reward, and
    // another "Get 12 coins".
    EXPECT_NE(std::ranges::find(shown, std::to_string(2 * worth)), shown.end());
    EXPECT_NE(std::ranges::find(shown, "Get " + std::to_string(worth) + " coins"), shown.end());

    const Json walk = WalkTo(HexNamed(open, "Hex_0_0"));
    EXPECT_FALSE(walk["ok"].get<bool>()) << "no walking while the offer holds the clock";
    // The refused walk must leave everything as it was, the open offer and its worth included.
    EXPECT_EQ(State(), open);

    const std::string plain = offer["buttons"]["plain"];
    const Json tap = Tap(plain);
    ASSERT_TRUE(tap["ok"].get<bool>()) << tap.dump();
    EXPECT_TRUE(tap["counted"].get<bool>());
    const Json paid = State();
    EXPECT_TRUE(paid["offer"].is_null());
    EXPECT_EQ(paid["timeScale"], 1.0);
    EXPECT_EQ(paid["coins"].get<int>(), open["coins"].get<int>() + worth);

    // A second tap on the same path must not pay again, which the coin check after it confirms.
    const Json again = Tap(plain);
    EXPECT_FALSE(again["ok"].get<bool>()) << "the closed offer's button is hidden";
    EXPECT_EQ(State()["coins"], paid["coins"]);
}

// The second offer is a boost or an increase; its reward shows the advertisement and starts a
// bonus whose countdown runs with game time.
TEST_F(ControlRun, AnAcceptedTimedBonusCountsDownAsTheGameSteps) {
    // Set up before the reward is tapped, so that the advertisement's log line is caught.
    LogCapture log;
    BuildTheFarmAndStepAside();  // so the first offer, a collect-all, has a stock to offer
    // The first offer has to be answered, because it holds the clock and the second could not come
    // due.
    ASSERT_TRUE(Tap(StepUntilOffer()["offer"]["buttons"]["plain"])["ok"].get<bool>());
    const Json open = StepUntilOffer();
    const Json& offer = open["offer"];
    ASSERT_FALSE(offer.is_null());
    // Either kind may come, so the checks below compare with the offer itself and not with a fixed
    // kind.
    ASSERT_TRUE(offer["kind"] == "boost" || offer["kind"] == "increase") << offer.dump();
    const float seconds = offer["seconds"];
    EXPECT_GT(seconds, 0.f);

    const Json tap = Tap(offer["buttons"]["reward"]);
    ASSERT_TRUE(tap["counted"].get<bool>()) << tap.dump();
    const std::vector<std::string> lines = log.Messages(LogLevel::Info);
    EXPECT_TRUE(std::ranges::any_of(lines, [](const std::string& line) {
        return line.starts_with(VideoAd::kShowAdLog);
    })) << "the reward button shows the rewarded advertisement";

    // Taken before any step, so it gives the countdown's starting point for the comparison five
    // seconds later.
    const Json started = State();
    EXPECT_TRUE(started["offer"].is_null());
    EXPECT_EQ(started["ad"]["format"], "rewarded") << started["ad"].dump();
    ASSERT_EQ(started["bonuses"].size(), 1u) << started["bonuses"].dump();
    const Json& bonus = started["bonuses"][0];
    EXPECT_EQ(bonus["kind"], offer["kind"]);
    EXPECT_EQ(bonus["seconds"].get<float>(), seconds);

    ASSERT_TRUE(Ask(R"({"cmd":"step","seconds":5})")["ok"].get<bool>());
    const Json later = State()["bonuses"];
    ASSERT_EQ(later.size(), 1u);
    const float remaining = later[0]["remaining"];
    // The countdown must lose the five stepped seconds, give or take 0.05: from 60 it should read
    // about 55.
    EXPECT_NEAR(bonus["remaining"].get<float>() - remaining, 5.f, 0.05f);
    // The tab is compared with the text made from the remaining time in the same snapshot, so the
    // two cannot drift between requests.
    EXPECT_EQ(later[0]["tab"], CountdownText(remaining));
}

// Every button of every offer answers a tap by its listed path while the offer holds the clock:
// the offer closes and the clock runs again. The panels are opened as the schedule and the
// refund check open them.
TEST_F(ControlRun, EveryOfferButtonAnswersATapWhileTheClockStands) {
    struct Case {
        const char* kind;
        const char* button;
    };
    const Case cases[] = {{"collectAll", "reward"}, {"collectAll", "plain"}, {"boost", "reward"},
                          {"boost", "plain"},       {"increase", "reward"},  {"increase", "plain"},
                          {"refund", "reward"},     {"refund", "plain"}};
    PopUpManager& manager = *PopUpManager::Instance();
    Hex& home = *GameHandles::Find(game->world()).hexManager->hexes.front();
    // Opens the panels directly instead of waiting for the schedule. Any kind not named in the
    // branches ends up at the refund, so a new kind needs a branch of its own.
    const auto open = [&](std::string_view kind) {
        if (kind == "collectAll")
            manager.popUpCollect->gameObject().SetActive(true);
        else if (kind == "boost")
            manager.popUpBoost->gameObject().SetActive(true);
        else if (kind == "increase")
            manager.popUpIncrease->gameObject().SetActive(true);
        else {
            // The refund panel is given its hex before it is shown.
            manager.popUpRefund->SetPopUp(home);
            manager.popUpRefund->gameObject().SetActive(true);
        }
    };
    // The cases share one game, so each relies on the one before having closed its offer. A fatal
    // check ends the whole loop and keeps a stuck panel from spoiling the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.button);
        open(c.kind);
        const Json held = State();
        ASSERT_EQ(held["offer"]["kind"], c.kind);
        EXPECT_EQ(held["timeScale"], 0.0);
        // The path comes from the state while the offer is open, so the listing is tested together
        // with the tap.
        const Json tap = Tap(held["offer"]["buttons"][c.button]);
        ASSERT_TRUE(tap["ok"].get<bool>()) << tap.dump();
        EXPECT_TRUE(tap["counted"].get<bool>());
        const Json answered = State();
        EXPECT_TRUE(answered["offer"].is_null());
        EXPECT_EQ(answered["timeScale"], 1.0);
    }
}

// Stands outside the fixture, whose Start would already have given the consent.
TEST(ControlConsent, TheFirstRunsConsentWindowHoldsTheClockUntilItsButtonIsTapped) {
    TempDir dir("control_consent");
    const RunOptions options = OptionsIn(dir.path(), true);
    GameSession game(options, GameSession::LoadIsland(options));
    ControlSession session(game.world(), game.cellSize());
    const auto ask = [&](const std::string& line) { return Json::parse(session.Handle(line)); };
    // The window follows the loading screen.
    Json held = ask(R"({"cmd":"state"})");
    // Gives the window up to ten seconds to open and stops at the first state that shows it; the
    // check after the loop reports a window that never came.
    for (int second = 0; second < 10 && !held["consent"]["open"].get<bool>(); ++second) {
        EXPECT_TRUE(ask(R"({"cmd":"step","seconds":1})")["ok"].get<bool>());
        held = ask(R"({"cmd":"state"})");
    }
    ASSERT_TRUE(held["consent"]["open"].get<bool>()) << held["consent"].dump();
    EXPECT_EQ(held["timeScale"], 0.0);
    EXPECT_FALSE(ask(R"({"cmd":"walk_to","hex":0})")["ok"].get<bool>());
    const std::string accept = held["consent"]["button"];
    EXPECT_TRUE(ask(R"({"cmd":"tap","path":")" + accept + R"("})")["counted"].get<bool>());

    const Json given = ask(R"({"cmd":"state"})");
    EXPECT_FALSE(given["consent"]["open"].get<bool>());
    EXPECT_EQ(given["timeScale"], 1.0);
    // The same path is refused once the window has closed.
    EXPECT_FALSE(ask(R"({"cmd":"tap","path":")" + accept + R"("})")["ok"].get<bool>());
}

// A returning player with savings: the store reports its two cells and sells the next level of
// either when the worker stands on the store's hex.
class ControlStoreRun : public ControlRun {
  protected:
    static constexpr int kSavings = 500;
    // Writes the savings into the store file before any game exists. The inner scope lets go of
    // the store before the game opens it, and starting with false keeps the saved coins instead of
    // a fresh store.
    void SetUp() override {
        {
            const auto store =
                SettingsStore::Open(GameSession::StorePath(OptionsIn(dir.path(), false)));
            store->SetInt(ResourcesManager::kSoftKey, kSavings);
            ASSERT_TRUE(store->Save());
        }
        Start(false);
    }
};

TEST_F(ControlStoreRun, ReportsTheStoreLevelsAndSellsALevelAtTheStoreHex) {
    const Json before = State();
    const Json& store = before["store"];
    ASSERT_TRUE(store.is_object()) << before.dump();
    EXPECT_FALSE(store["open"].get<bool>());
    ASSERT_EQ(store["cells"].size(), 2u);
    EXPECT_EQ(store["cells"][0]["name"], "inventory");
    EXPECT_EQ(store["cells"][1]["name"], "speed");
    for (const Json& cell : store["cells"]) {
        EXPECT_EQ(cell["level"], 0) << cell.dump();
        EXPECT_GT(cell["levels"].get<int>(), 1) << cell.dump();
        // The savings must cover the first level of either cell.
        EXPECT_TRUE(cell["canBuy"].get<bool>()) << cell.dump();
    }
    EXPECT_NE(store["cells"][0]["button"], store["cells"][1]["button"]);
    // The state lists the button paths even while the panel is closed, but a tap on them is
    // refused until the worker stands on the store's hex.
    EXPECT_FALSE(Tap(store["cells"][0]["button"])["ok"].get<bool>()) << "the panel is hidden";

    ASSERT_TRUE(store["hex"].is_number());
    ASSERT_TRUE(WalkTo(store["hex"])["ok"].get<bool>());
    ASSERT_TRUE(Ask(R"({"cmd":"step","seconds":4})")["ok"].get<bool>());
    const Json inside = State();
    ASSERT_TRUE(inside["store"]["open"].get<bool>());

    // Speed is bought before inventory, so a path that led to the first cell whatever its index
    // would fail on the first turn. The state is read anew each turn because the first purchase
    // has already changed the coins.
    for (const std::size_t index : {std::size_t{1}, std::size_t{0}}) {
        const Json cell = State()["store"]["cells"][index];
        SCOPED_TRACE(cell.dump());
        const int coins = State()["coins"];
        const Json tap = Tap(cell["button"]);
        ASSERT_TRUE(tap["counted"].get<bool>()) << tap.dump();
        const Json after = State();
        const Json& bought = after["store"]["cells"][index];
        EXPECT_EQ(bought["level"], 1);
        // After the purchase the cell shows the price of the next level, which must be higher; the
        // coins must have fallen by the old one.
        EXPECT_GT(bought["price"].get<int>(), cell["price"].get<int>());
        EXPECT_EQ(after["coins"].get<int>(), coins - cell["price"].get<int>());
    }
    // The worker's own levels must agree, so a purchase that only changed the store's display
    // would fail.
    const Json worker = State()["worker"];
    EXPECT_EQ(worker["speedLevel"], 1);
    EXPECT_EQ(worker["capacityLevel"], 1);
}

}  // namespace
}  // namespace hexisle::integration
