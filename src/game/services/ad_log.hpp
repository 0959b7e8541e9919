// The debug log lines of the ads, push and rating services: each begins with "[AdMobExample] ".
#pragma once

#include <string>
#include <string_view>

#include "platform/log.hpp"

namespace game {

inline void adLog(platform::DebugLog& log, std::string_view message) {
    log.write("[AdMobExample] " + std::string(message));
}

}  // namespace game
