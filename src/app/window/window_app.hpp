// The game in a desktop window: SDL events in, the stage drawn at 60 content frames a second.
#pragma once

#include "app/window/window_options.hpp"

namespace app {

int runWindow(const WindowOptions& options);

}  // namespace app
