// The built program refuses an island file with a mistake, printing the loader's message (file,
// JSON path, problem) and a failing exit code before any scene is built.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "program_run.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

Json ShippedIsland() {
    std::ifstream file(DefaultIslandPath());
    return Json::parse(file);
}

TEST(IslandRefusal, TheProgramNamesTheFileThePathAndTheProblem) {
    ASSERT_TRUE(std::filesystem::exists(ProgramPath()))
        << "build the hexisle program first: " << ProgramPath();
    struct Case {
        const char* mistake;
        std::function<void(Json&)> spoil;
        const char* message;  // after "<file>: "
    };
    const Case cases[] = {
        {"unknown key", [](Json& d) { d["hexes"][0]["colour"] = "red"; },
         "/hexes/0/colour: unknown key"},
        {"missing key", [](Json& d) { d["hexes"][1].erase("q"); },
         "/hexes/1: missing required key \"q\""},
        {"wrong type", [](Json& d) { d["hexes"][2]["costPurchase"] = "ten"; },
         "/hexes/2/costPurchase: expected an integer"},
        {"duplicate coordinates",
         [](Json& d) {
             d["hexes"][1]["q"] = d["hexes"][0]["q"];
             d["hexes"][1]["r"] = d["hexes"][0]["r"];
         },
         "/hexes/1: coordinates"},
        {"hex outside every region", [](Json& d) { d["hexes"][3]["region"] = "Atlantis"; },
         "/hexes/3/region: names no region"},
        {"successor naming no region",
         [](Json& d) { d["regions"][0]["successors"] = Json::array({"Nowhere"}); },
         "/regions/0/successors/0: names no region"},
        {"building kind without a template",
         [](Json& d) {
             Json& buildings = d["buildings"];
             for (auto it = buildings.begin(); it != buildings.end(); ++it)
                 if ((*it)["hexType"] == "State_Oil") {
                     buildings.erase(it);
                     break;
                 }
         },
         "no building template for State_Oil"},
    };
    TempDir dir("refusal");
    for (const Case& c : cases) {
        Json island = ShippedIsland();
        c.spoil(island);
        const std::filesystem::path file = dir.path() / "island.json";
        std::ofstream(file) << island.dump(2);
        const Finished run = RunProgram({"--headless", "--bot", "--fresh", "--data-dir",
                                         (dir.path() / "data").string(), "--island", file.string()},
                                        dir);
        EXPECT_EQ(run.exitCode, 1) << c.mistake;
        EXPECT_NE(run.err.find(file.string() + ": "), std::string::npos) << c.mistake << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.mistake << ": " << run.err;
        EXPECT_TRUE(run.out.empty()) << c.mistake << ": " << run.out;
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << "a store was opened";
    }
}

TEST(IslandRefusal, TheShippedIslandPlays) {
    TempDir dir("shipped");
    const Finished run = RunProgram({"--headless", "--bot", "--minutes", "0.5", "--fresh",
                                     "--data-dir", (dir.path() / "data").string()},
                                    dir);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("simulated speed"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace hexisle::integration
