// The leak checker's suppressions for the window's libraries on the test display.
#include "desktop/fixture/leak_suppressions.hpp"
