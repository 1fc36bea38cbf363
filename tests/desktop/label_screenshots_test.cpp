// World labels as the bot's game grows, landscape and portrait: each readable, none on another,
// and the guide's marker over the first hex to buy until the bot buys one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/bot_player.hpp"
#include "app/consent_answer.hpp"
#include "app/game_session.hpp"
#include "desktop/window_run.hpp"
#include "interface/guide/first_minute_guide.hpp"

namespace hexisle {
namespace {

// Fresh (loading done, consent given), a few minutes in, and the whole island bought.
struct Stage {
    const char* name;
    float seconds;
};
constexpr Stage kStages[] = {{"fresh", 8.f}, {"three-minutes", 180.f}, {"finished", 5400.f}};
constexpr glm::ivec2 kSizes[] = {{1280, 720}, {720, 1280}};
constexpr float kSmallestLabelPixels = 14.f;
constexpr float kSettleSeconds = 0.1f;

class LabelScreenshots : public ::testing::Test {
  protected:
    LabelScreenshots()
        : data(std::filesystem::temp_directory_path() /
               ("hexisle-labels-" + std::to_string(::getpid()))),
          shots(std::filesystem::current_path() / "label-screenshots") {
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(shots);
        RunOptions options;
        options.mode = RunMode::Screenshot;
        options.fresh = true;
        options.dataDir = data;
        session = std::make_unique<GameSession>(options, GameSession::LoadIsland(options));
        bot = std::make_unique<BotPlayer>(session->world(), session->cellSize());
    }
    ~LabelScreenshots() override {
        session.reset();
        std::filesystem::remove_all(data);
    }

    // Plays on to `seconds` of game time in all, then draws one frame at `size`.
    std::vector<DrawnLabel> Shoot(float seconds, glm::ivec2 size, const std::string& name) {
        WindowOptions window;
        window.offscreen = true;
        window.width = size.x;
        window.height = size.y;
        // A new window's size reaches the world with its first drawn frame: a few frames more
        // let the sizes that follow the screen settle.
        window.seconds = std::max(seconds - played, kSettleSeconds);
        window.screenshot = shots / (name + ".png");
        window.beforeFrame = [this](World& world) {
            (void)AcceptConsentIfShown(world);
            bot->Update();
        };
        std::vector<DrawnLabel> labels;
        window.labelsDrawn = [&](const std::vector<DrawnLabel>& drawn) { labels = drawn; };
        EXPECT_EQ(RunWindow(session->world(), window), 0);
        played = std::max(played, seconds) + kSettleSeconds;
        std::cout << "screenshot: " << window.screenshot.string() << '\n';
        return labels;
    }

    std::filesystem::path data;
    std::filesystem::path shots;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<BotPlayer> bot;
    float played = 0.f;
};

// The buy step shows its marker and line, inside the window; once a hex is bought neither
// comes back.
void CheckGuide(World& world, const Stage& stage, glm::ivec2 size,
                const std::vector<DrawnLabel>& labels) {
    const std::vector<FirstMinuteGuide*> guides = world.FindObjectsOfType<FirstMinuteGuide>();
    ASSERT_EQ(guides.size(), 1u);
    const FirstMinuteGuide& guide = *guides.front();
    const bool fresh = stage.seconds == kStages[0].seconds;
    const auto line = std::find_if(labels.begin(), labels.end(), [](const DrawnLabel& label) {
        return label.text == FirstMinuteGuide::kBuyHexLine;
    });
    if (!fresh) {
        EXPECT_NE(guide.step(), GuideStep::Buy);
        EXPECT_EQ(line, labels.end()) << "the buy line outlives the first purchase";
        return;
    }
    EXPECT_EQ(guide.step(), GuideStep::Buy);
    ASSERT_TRUE(guide.marker && guide.marker->activeInHierarchy()) << "no marker on a fresh store";
    ASSERT_NE(line, labels.end()) << "the buy line is not drawn";
    EXPECT_TRUE(line->box.lo.x >= 0.f && line->box.lo.y >= 0.f &&
                line->box.hi.x <= static_cast<float>(size.x) &&
                line->box.hi.y <= static_cast<float>(size.y))
        << "the buy line is cut off at " << line->box.lo.x << "," << line->box.lo.y;
}

void ExpectNoneOverlaps(const std::vector<DrawnLabel>& labels) {
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const DrawnLabel& a = labels[i];
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const DrawnLabel& b = labels[j];
            // A button's caption lies inside its own button: labels keep clear of the button,
            // captions of one another.
            EXPECT_FALSE(a.box.Overlaps(b.box))
                << '"' << a.text << "\" at " << a.box.lo.x << "," << a.box.lo.y << " and \""
                << b.text << "\" at " << b.box.lo.x << "," << b.box.lo.y;
        }
    }
}

TEST_F(LabelScreenshots, EveryLabelIsReadableAndNoneCoversAnother) {
    for (const Stage& stage : kStages) {
        for (const glm::ivec2 size : kSizes) {
            const std::string name = std::string(stage.name) + "-" + std::to_string(size.x) + "x" +
                                     std::to_string(size.y);
            SCOPED_TRACE(name);
            const std::vector<DrawnLabel> labels = Shoot(stage.seconds, size, name);
            ASSERT_FALSE(labels.empty()) << "prices and stocks show at every stage";
            CheckGuide(session->world(), stage, size, labels);
            for (const DrawnLabel& label : labels)
                EXPECT_GE(label.textHeight, kSmallestLabelPixels) << label.text;
            ExpectNoneOverlaps(labels);
        }
    }
}

// The smallest window scales the interface down: the guide still shows whole, and the labels
// still keep clear of one another.
TEST_F(LabelScreenshots, TheSmallestWindowKeepsTheGuideWholeAndLabelsApart) {
    const glm::ivec2 size{640, 360};
    const std::vector<DrawnLabel> labels = Shoot(kStages[0].seconds, size, "fresh-640x360");
    CheckGuide(session->world(), kStages[0], size, labels);
    ExpectNoneOverlaps(labels);
}

}  // namespace
}  // namespace hexisle
