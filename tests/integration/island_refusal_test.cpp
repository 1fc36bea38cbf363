// The built program refuses an island file with a mistake, printing the loader's message (file,
// JSON path, problem) and a failing exit code before any scene is built.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/island_loader.hpp"
#include "run_rig.hpp"

// unistd.h declares it only with _GNU_SOURCE.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace hexisle::integration {
namespace {

struct Finished {
    // Stays -1 when the program could not be started or was ended by a signal, so neither passes
    // for a real exit code.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The program sits in the build folder, one level above this test program.
std::filesystem::path ProgramPath() {
    // Worked out from the running test's own location, so the folder the tests are started from
    // does not matter: build/tests/x leads to build/hexisle.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "hexisle";
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

Finished RunProgram(const std::vector<std::string>& arguments, const TempDir& dir) {
    const std::filesystem::path out = dir.path() / "stdout.txt";
    const std::filesystem::path err = dir.path() / "stderr.txt";
    // Output goes to files instead of pipes, so the child cannot block on a full pipe while the
    // parent waits for it. Each run truncates them, so one case never sees another's text.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const std::string program = ProgramPath().string();
    // posix_spawn takes pointers to non-const characters but does not change the text. The
    // pointers borrow from `program` and `arguments`, which must both outlive the call.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument list has no count, so a null pointer has to mark its end.
    argv.push_back(nullptr);
    pid_t child = 0;
    Finished finished;
    if (posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        // The wait comes before the files are read, as the output is complete only once the child
        // has ended.
        waitpid(child, &status, 0);
        finished.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    finished.out = ReadAll(out);
    finished.err = ReadAll(err);
    return finished;
}

// Parsed anew for each case, so every spoiled island carries exactly one mistake.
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
    // The edits rely on the shipped island having at least four hexes, one region and a State_Oil
    // template. Each message is only the start or a part of what is printed, so wording after it
    // may change.
    const Case cases[] = {
        {"unknown key", [](Json& d) { d["hexes"][0]["colour"] = "red"; },
         "/hexes/0/colour: unknown key"},
        {"missing key", [](Json& d) { d["hexes"][1].erase("q"); },
         "/hexes/1: missing required key \"q\""},
        {"wrong type", [](Json& d) { d["hexes"][2]["costPurchase"] = "ten"; },
         "/hexes/2/costPurchase: expected an integer"},
        {"duplicate coordinates",
         [](Json& d) {
             // Both coordinates are copied, making hex 1 a double of hex 0; the later of the two
             // is the one reported.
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
                     // Erasing invalidates the iterator, so the loop must stop here and not
                     // advance it.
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
        // All cases share this data folder, so it must still be absent after each one: the refusal
        // comes before anything is stored.
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "data")) << "a store was opened";
    }
}

// The counterpart to the refusals: without an edit, and without --island, the program plays and
// exits with 0.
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
