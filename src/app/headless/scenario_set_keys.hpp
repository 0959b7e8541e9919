// Every key a `set` line may name: the platform's (arch, network, store) and those the outside
// services define.
#pragma once

#include "app/headless/set_keys.hpp"

namespace headless {

void addPlatformSetKeys(SetKeyTable& table);

// The table scripts are parsed and run with.
SetKeyTable scenarioSetKeys();

}  // namespace headless
