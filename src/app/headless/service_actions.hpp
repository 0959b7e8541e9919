// The `service ...` lines: what the player or the outside service does with the stand-ins
// (close an interstitial or a video, answer the rating prompt, report a push token, ...).
#pragma once

#include <string>

#include "app/headless/line_tokens.hpp"
#include "app/headless/scripted_platform.hpp"

namespace headless {

struct ServiceAction {
    int index = 0;     // row of the table of service lines
    std::string text;  // TEXT of the lines that take one
};

// Parses `service SERVICE WHAT [TEXT]`; throws LineError naming what is wrong.
ServiceAction parseServiceLine(const LineTokens& line);

void runServiceAction(ScriptedPlatform& platform, const ServiceAction& action);

}  // namespace headless
