// Installing into a prefix: the program, its assets, the menu entry and the icons where the XDG
// layout puts them; the installed program plays from another folder on the installed island;
// uninstalling takes exactly what was installed.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "program_run.hpp"
#include "run_rig.hpp"

namespace hexisle::integration {
namespace {

// An unset variable gives an empty path, which the test rejects before it installs anything.
std::filesystem::path SourceDir() {
    const char* dir = std::getenv("HEXISLE_SOURCE_DIR");
    return dir ? dir : "";
}

// Width and height from a PNG's header chunk; 0 × 0 for anything else.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::filesystem::path& file) {
    // Width and height are the big-endian words at bytes 16 and 20, after the 8-byte signature and
    // the chunk's length and type, so 24 bytes are enough. A shorter file fails the read and
    // counts as no PNG.
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), sizeof head);
    if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G')
        return {0, 0};
    const auto word = [&](int at) {
        // The bytes are unsigned and widened before shifting, so none is sign-extended: 0, 0, 1, 0
        // gives 1 << 8 = 256.
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]);
    };
    return {word(16), word(20)};
}

TEST(Install, TheInstalledProgramPlaysOnItsInstalledAssetsAndUninstallsCleanly) {
    ASSERT_FALSE(SourceDir().empty());
    TempDir dir("install");
    const std::filesystem::path prefix = dir.path() / "prefix";
    // An entry that the install did not make, put there first to show that uninstalling leaves its
    // neighbours in the shared folder alone.
    const std::filesystem::path others = prefix / "share" / "applications" / "other.desktop";
    std::filesystem::create_directories(others.parent_path());
    std::ofstream(others) << "[Desktop Entry]\n";

    ProgramStart install;
    install.program = HEXISLE_CMAKE;
    install.arguments = {"--install", ProgramPath().parent_path().string(), "--prefix",
                         prefix.string()};
    const Finished installed = RunProgram(install, dir);
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;

    const std::filesystem::path program = prefix / "bin" / "hexisle";
    const std::filesystem::path assets = prefix / "share" / "hexisle";
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / "island.json"));
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / "ads.json"));
    const std::string entry = ReadAll(prefix / "share" / "applications" / "hexisle.desktop");
    // The line breaks on both sides make this match a whole line, so a longer command or a
    // different path fails.
    EXPECT_NE(entry.find("\nExec=" + program.string() + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nIcon=hexisle\n"), std::string::npos) << entry;
    for (const std::uint32_t size : {64u, 128u, 256u}) {
        const std::string side = std::to_string(size);
        const std::filesystem::path icon =
            prefix / "share/icons/hicolor" / (side + "x" + side) / "apps" / "hexisle.png";
        EXPECT_EQ(PngSize(icon), std::make_pair(size, size)) << icon;
    }

    // From elsewhere, with the repository's island out of reach of the variable.
    ProgramStart play;
    play.program = program;
    play.arguments = {"--headless", "--bot", "--minutes", "1"};
    play.workingDir = dir.path();
    // With no --data-dir given, the data folder has to come from XDG_DATA_HOME, which is why the
    // log is looked for in a hexisle folder below it.
    play.environment = {{"XDG_DATA_HOME", (dir.path() / "data").string()},
                        {"HEXISLE_ASSETS_DIR", ""}};
    const Finished played = RunProgram(play, dir);
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.err, "");
    EXPECT_NE(played.out.find("simulated speed"), std::string::npos) << played.out;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "hexisle" / "hexisle.log"));

    // Opening the stream truncates the installed island, leaving JSON that cannot be parsed. The
    // same start must now fail and name this very file, which proves where the first run's island
    // came from.
    std::ofstream(assets / "island.json") << "{";
    const Finished refused = RunProgram(play, dir);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find((assets / "island.json").string()), std::string::npos)
        << "the installed island is the one read: " << refused.err;

    ProgramStart uninstall;
    uninstall.program = "/bin/bash";
    // The script is handed to bash as an argument, so it needs no execute permission of its own.
    uninstall.arguments = {(SourceDir() / "tools" / "uninstall.sh").string(), prefix.string()};
    const Finished removed = RunProgram(uninstall, dir);
    ASSERT_EQ(removed.exitCode, 0) << removed.err;
    // Only regular files are gathered, so empty shared folders may stay behind; the program's own
    // asset folder is checked separately. With one file expected, the order of iteration does not
    // matter.
    std::vector<std::string> left;
    for (const auto& item : std::filesystem::recursive_directory_iterator(prefix))
        if (item.is_regular_file())
            left.push_back(item.path().string());
    EXPECT_EQ(left, std::vector<std::string>{others.string()});
    EXPECT_FALSE(std::filesystem::exists(assets));
}

}  // namespace
}  // namespace hexisle::integration
