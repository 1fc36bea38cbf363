// A scripted session of the control protocol on the shipped island, driven through the
// dispatcher line by line as `hexisle --headless --control` reads them.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/control_session.hpp"
#include "app/game_handles.hpp"
#include "production/resources_manager.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

class ControlRun : public testing::Test {
  protected:
    void SetUp() override {
        game = StartGame(dir.path(), true);
        session = std::make_unique<ControlSession>(game->world(), game->cellSize());
        ASSERT_TRUE(Ask(R"({"cmd":"step","seconds":0.1})")["ok"].get<bool>());
    }
    Json Ask(const std::string& line) { return Json::parse(session->Handle(line)); }

    TempDir dir{"control"};
    std::unique_ptr<GameSession> game;
    std::unique_ptr<ControlSession> session;
};

TEST_F(ControlRun, WalksToAHexForSaleAndFindsItBoughtAtItsExactPrice) {
    const Json before = Ask(R"({"cmd":"state"})");
    ASSERT_TRUE(before["ok"].get<bool>());
    const int coins = before["coins"];
    int target = -1;
    int price = INT_MAX;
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
    EXPECT_EQ(payments, std::vector<int>{price});
}

TEST_F(ControlRun, TappingASiteButtonByItsPathBuysTheBuilding) {
    const Json before = Ask(R"({"cmd":"state"})");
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
    const int coins = Ask(R"({"cmd":"state"})")["coins"];
    const Json tap = Ask(R"({"cmd":"tap","path":")" + path + R"("})");
    ASSERT_TRUE(tap["ok"].get<bool>()) << tap.dump();
    EXPECT_TRUE(tap["counted"].get<bool>());
    const Json after = Ask(R"({"cmd":"state"})");
    EXPECT_EQ(after["hexes"][(*site)["id"].get<std::size_t>()]["state"], "Construct");
    EXPECT_EQ(after["coins"].get<int>(), coins - (*site)["buildPrice"].get<int>());
}

TEST_F(ControlRun, BadRequestsGetAnErrorAnswerAndTheSessionGoesOn) {
    for (const char* line : {"not json", R"({"cmd":"dance"})", R"({"cmd":"walk_to","hex":100000})",
                             R"({"cmd":"tap","path":"No/Such/Button"})"}) {
        const Json answer = Ask(line);
        EXPECT_FALSE(answer["ok"].get<bool>()) << line;
        EXPECT_FALSE(answer["error"].get<std::string>().empty()) << line;
    }
    const Json state = Ask(R"({"cmd":"state"})");
    ASSERT_TRUE(state["ok"].get<bool>());
    EXPECT_FALSE(state["hexes"].empty());
    EXPECT_FALSE(state["openRegions"].empty());
    EXPECT_TRUE(state["worker"].contains("position"));
    EXPECT_TRUE(state["worker"].contains("speedLevel"));

    const Json stick = Ask(R"({"cmd":"joystick","x":3,"y":0})");
    ASSERT_TRUE(stick["ok"].get<bool>());
    EXPECT_EQ(stick["input"][0], 1.0);  // cut to the ring
    EXPECT_TRUE(Ask(R"({"cmd":"quit"})")["ok"].get<bool>());
    EXPECT_TRUE(session->quitRequested());
}

}  // namespace
}  // namespace hexisle::integration
