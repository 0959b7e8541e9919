// What a `set` line may change when it runs.
#pragma once

#include <filesystem>

#include "app/headless/scripted_platform.hpp"
#include "app/headless/store_probe.hpp"

namespace headless {

struct SetContext {
    ScriptedPlatform& platform;
    const StoreProbe& store;
    std::filesystem::path scriptFolder;  // files named in a script are relative to it
    bool started = false;                // the application has been started
};

}  // namespace headless
