// Fuzz target: island text is either refused with the loader's message or builds a game scene.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/game_scene.hpp"
#include "content/island_loader.hpp"
#include "fuzz_check.hpp"
#include "platform/scene/world.hpp"

namespace hexisle::fuzz {
namespace {

constexpr std::string_view kSource = "fuzz.json";

[[nodiscard]] std::optional<IslandData> LoadedOrRefused(std::string_view text) {
    try {
        return ParseIslandText(text, std::string(kSource));
    } catch (const IslandFileError& error) {
        Require(error.file() == kSource && !error.jsonPath().empty() && !error.problem().empty(),
                "a refusal that does not name file, path and problem");
        return std::nullopt;
    }
    // Any other exception escapes: a crash the fuzzer reports.
}

// Validation is the only gate before the builder: what it lets through must build. An exception
// escaping here is the builder refusing an island the loader accepted.
void RequireSceneOpens(IslandData island) {
    World world;
    RegisterGameScene(world, std::make_shared<const IslandData>(std::move(island)));
    OpenGameScene(world);
}

}  // namespace
}  // namespace hexisle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexisle::fuzz;
    const std::string_view text = InputText(data, size);
    if (std::optional<hexisle::IslandData> island = LoadedOrRefused(text))
        RequireSceneOpens(std::move(*island));
    return 0;
}
