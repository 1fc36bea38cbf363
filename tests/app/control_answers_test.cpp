// The control loop's answers to hostile lines: always one valid JSON line, and the session goes on.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/headless_runs.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/world.hpp"

namespace hexisle {
namespace {

TEST(ControlAnswers, BytesThatAreNoUtf8GetAValidErrorAnswerAndTheSessionGoesOn) {
    const std::vector<std::string> hostile = {
        "\xFF",
        "{\"cmd\":\"\xFF\"}",
        "{\"cmd\":\"step\",\"seconds\":1}\xC3",
        "\xC3\x28 not json",
        "{\"cmd\":\"step\",\"seconds\":1e400}",
    };
    std::string input;
    for (const std::string& line : hostile)
        input += line + "\n";
    input += "{\"cmd\":\"quit\"}\n";

    World world;
    std::istringstream requests(input);
    std::ostringstream answers;
    EXPECT_EQ(RunControl(world, 1.f, requests, answers), static_cast<int>(hostile.size()) + 1);

    std::istringstream lines(answers.str());
    std::string line;
    for (const std::string& request : hostile) {
        ASSERT_TRUE(std::getline(lines, line));
        // The strict parser refuses invalid UTF-8 itself, so parsing checks the answer.
        const std::optional<Json> answer = ParseLimited(line);
        ASSERT_TRUE(answer) << line;
        EXPECT_EQ((*answer)["ok"], false) << line;
        EXPECT_NE((*answer)["error"].get<std::string>().find("malformed JSON"), std::string::npos)
            << request;
    }
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(Json::parse(line)["ok"], true);
}

}  // namespace
}  // namespace hexisle
