// Entry point of the hexisle program.
#include <cstdio>

int main() {
    std::puts("nothing to play yet");
    return 0;
}
