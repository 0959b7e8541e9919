// Reads the current value of a check's EXPR.
#pragma once

#include <string>
#include <vector>

#include "app/headless/scenario_host.hpp"
#include "app/headless/script.hpp"
#include "app/headless/store_probe.hpp"
#include "platform/log.hpp"
#include "platform/simulated_extensions.hpp"
#include "platform/sound.hpp"

namespace headless {

// What the ads.* and video.* checks read: the stand-ins, where the platform has them (none: no
// banner, no interstitial, nothing asked for).
struct StandInProbes {
    const platform::SimulatedAdService* ads = nullptr;
    const platform::SimulatedVideoService* video = nullptr;
};

// What checks read, from the headless driver's scripted platform or the browser's own.
struct Probes {
    ScenarioHost* host;  // null while the application is not running
    const platform::DebugLog& log;
    const platform::SoundPlayer& sound;
    const std::vector<std::string>& opened;  // addresses opened in the browser, in order
    const StoreProbe& store;
    StandInProbes standIns = {};
};

// Whether the EXPR reads the running application (and so cannot be read once it has quit);
// the store, the log, the sounds and the opened addresses outlive it.
bool readsApplication(const Expr& expr);

// Throws ActionError when the value cannot be read (a missing object, an unknown field).
// A store key that is not there reads as null.
Value evaluate(const Expr& expr, const Probes& probes);

}  // namespace headless
