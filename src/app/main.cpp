// Entry point of the hexisle program.
#include <string>
#include <vector>

#include "app/app.hpp"

int main(int argc, char** argv) {
    return hexisle::RunApp(std::vector<std::string>(argv + 1, argv + argc));
}
