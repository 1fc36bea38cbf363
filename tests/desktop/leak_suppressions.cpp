// The leak checker's suppressions for the offscreen window's libraries.
#include "desktop/fixture/leak_suppressions.hpp"
