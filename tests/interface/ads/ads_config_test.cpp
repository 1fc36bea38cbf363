// The advertising account settings: the file beside the island data, the variables on top, and
// warnings for what cannot be read or has the wrong form.
#include "interface/ads/ads_config.hpp"

#include <filesystem>
#include <fstream>
#include <map>

#include <gtest/gtest.h>

#include "platform/core/log.hpp"

namespace hexisle {
namespace {

// The fixture gives a test its own folder, a file path in it and a map that plays the part of the
// environment. A test writes the file, fills the map or does both, calls LoadAdsConfig with them,
// then checks the returned values or the captured warnings. The process's real variables are not
// read through this reader. The two tests at the end need no fixture, as they check a path and the
// accepted forms directly. The key here has 86 characters, the length IsSdkKey accepts.
const std::string kKey(86, 'K');

struct AdsSettings : ::testing::Test {
    AdsSettings() {
        // The running test's name is part of the folder name, which keeps the tests of this
        // fixture out of each other's files.
        directory =
            std::filesystem::temp_directory_path() /
            ("hexisle-ads-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory);
        // Only the path is set here. The file does not exist until Write is called, and the test
        // without a file depends on that.
        file = directory / std::string(kAdsConfigFileName);
    }
    ~AdsSettings() override { std::filesystem::remove_all(directory); }

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next load. Opening it truncates, so a second Write replaces the first text.
    void Write(const std::string& text) const { std::ofstream(file) << text; }
    [[nodiscard]] EnvironmentReader Environment() const {
        // The reader captures the fixture and looks in the map at each call, so it sees later
        // changes but must not outlive the fixture. An unset name gives nullopt, while a name set
        // to "" gives an empty string.
        return [this](const char* name) -> std::optional<std::string> {
            const auto found = variables.find(name);
            if (found == variables.end())
                return std::nullopt;
            return found->second;
        };
    }

    std::filesystem::path directory;
    std::filesystem::path file;
    std::map<std::string, std::string> variables;
};

TEST_F(AdsSettings, TheFileGivesTheAccountAndSetVariablesReplaceItsValues) {
    Write(
        R"({"sdkKey": ")" + kKey +
        R"(", "rewardedAdUnitId": "0123456789abcdef", "interstitialAdUnitId": "fedcba9876543210"})");
    variables[kRewardedUnitVariable] = "00000000000000aa";
    variables[kInterstitialUnitVariable] = "";  // set but empty: the file's value stays
    LogCapture log;
    const AdsConfig config = LoadAdsConfig(file, Environment());
    EXPECT_EQ(config.sdkKey, kKey);
    EXPECT_EQ(config.rewardedAdUnitId, "00000000000000aa");
    EXPECT_EQ(config.interstitialAdUnitId, "fedcba9876543210");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(AdsSettings, WithoutAFileTheVariablesAloneServe) {
    variables[kSdkKeyVariable] = kKey;
    const AdsConfig config = LoadAdsConfig(file, Environment());
    EXPECT_EQ(config.sdkKey, kKey);
    EXPECT_TRUE(config.rewardedAdUnitId.empty());
}

TEST_F(AdsSettings, UnreadableOrWronglyFormedValuesAreReported) {
    struct Case {
        const char* name;
        std::string text;
        const char* warning;
    };
    // The cases fail at successive stages: parsing, the top-level type, the type of a value, then
    // its form.
    for (const Case& c :
         {Case{"not JSON", "{sdkKey", "not a JSON object"},
          Case{"not an object", "[1, 2]", "not a JSON object"},
          Case{"a number", R"({"rewardedAdUnitId": 12})", "not a string: rewardedAdUnitId"},
          Case{"upper-case digits", R"({"rewardedAdUnitId": "0123456789ABCDEF"})",
               "wrong form: rewardedAdUnitId"},
          Case{"short key", R"({"sdkKey": "abc"})", "wrong form: sdkKey"}}) {
        SCOPED_TRACE(c.name);
        Write(c.text);
        // A new capture for each case keeps the first case's warning from satisfying the second,
        // which expects the same words.
        LogCapture log;
        (void)LoadAdsConfig(file, Environment());
        EXPECT_TRUE(log.Contains(c.warning));
    }
}

TEST(AdsSettingsFile, LivesBesideTheIslandFile) {
    EXPECT_EQ(AdsConfigFileBeside("/data/assets/island.json"),
              std::filesystem::path("/data/assets/ads.json"));
}

TEST(AdsSettingForms, UnitIdsAreSixteenLowercaseHexDigitsAndKeysEightySixWordCharacters) {
    EXPECT_TRUE(IsAdUnitId("0123456789abcdef"));
    EXPECT_FALSE(IsAdUnitId("0123456789abcde"));
    EXPECT_FALSE(IsAdUnitId("0123456789abcdeg"));
    // 85 letters and one more character make 86, so only the last character decides here and in
    // the next check. The 87-character key fails by length alone.
    EXPECT_TRUE(IsSdkKey(std::string(85, 'a') + "_"));
    EXPECT_FALSE(IsSdkKey(std::string(85, 'a') + "-"));
    EXPECT_FALSE(IsSdkKey(std::string(87, 'a')));
}

}  // namespace
}  // namespace hexisle
