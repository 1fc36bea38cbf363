// The program: reads the command line and runs the game in a window, the headless demo, the bot
// or the control protocol.
#pragma once

#include <string>
#include <vector>

namespace hexisle {

// `arguments` without the program name. Returns the process exit code: 0 for a normal end, 1
// when the island or the store cannot be used (the message is on stderr), 2 for a usage error.
[[nodiscard]] int RunApp(const std::vector<std::string>& arguments);

}  // namespace hexisle
