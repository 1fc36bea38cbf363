// The build's icon tool: writes hexisle-<size>.png for each size given into a folder.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app_icon.hpp"

// Sizes are handled in the order given and the first failure ends the run with 1, leaving the
// icons already written in place.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: hexisle_icon FOLDER SIZE...\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (int i = 2; i < argc; ++i) {
        // Text that is no number gives 0 and is refused below, before WriteAppIcon is called.
        const int size = std::atoi(argv[i]);
        const std::filesystem::path file = folder / ("hexisle-" + std::string(argv[i]) + ".png");
        if (size <= 0 || !hexisle::WriteAppIcon(size, file)) {
            std::fprintf(stderr, "hexisle_icon: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
