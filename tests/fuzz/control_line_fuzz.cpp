// Fuzz target: every control request line gets one answer line of valid JSON.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/control_command.hpp"
#include "app/control_session.hpp"
#include "fuzz_check.hpp"
#include "platform/json/json.hpp"
#include "platform/scene/world.hpp"

namespace hexisle::fuzz {
namespace {

void RequireParsedOrRefused(std::string_view line) {
    const ParsedControlLine parsed = ParseControlLine(line);
    Require(parsed.command.has_value() == parsed.error.empty(),
            "a line gave both a command and an error, or neither");
}

void RequireOneJsonAnswer(ControlSession& session, std::string_view line) {
    const std::string answer = session.Handle(line);
    Require(answer.find('\n') == std::string::npos, "an answer spans more than one line");
    // The parser checks UTF-8 too, as a client's would.
    const Json parsed = Json::parse(answer, nullptr, false);
    Require(!parsed.is_discarded(), "an answer that is not valid JSON");
    Require(parsed.is_object() && parsed.contains("ok") && parsed["ok"].is_boolean(),
            "an answer without its ok flag");
    Require(parsed["ok"].get<bool>() || parsed.value("error", Json()).is_string(),
            "a refusal without its error text");
}

}  // namespace
}  // namespace hexisle::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hexisle::fuzz;
    const std::string_view input = InputText(data, size);
    // An empty world that has quit: every request is answered at once, without stepping frames,
    // and nothing of one input stays for the next. One for the whole run, as making one costs
    // more than answering.
    static hexisle::World world;
    world.Quit();
    hexisle::ControlSession session(world, 1.f);
    // Line by line and skipping blank ones, as the session's reader does.
    for (std::size_t start = 0; start <= input.size() && !session.quitRequested();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view line = input.substr(start, end - start);
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            RequireParsedOrRefused(line);
            RequireOneJsonAnswer(session, line);
        }
        start = end + 1;
    }
    return 0;
}
