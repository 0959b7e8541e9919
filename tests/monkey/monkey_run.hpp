// The seeded random player. A run starts the game on a new device, on a saved record or after
// the actions of a scenario script, picks
// every next step from what is on screen (taps, presses, drags and releases on objects and at
// random points, waits, the background and back, the back key, restarts, network changes),
// runs it through the scenario driver, and checks after every step:
//   - the driver reports no failure (a crash or a sanitizer report ends the process);
//   - the inventory list `Ads.array` holds only item ids 1..66, each at most once;
//   - input is never locked for more than kLockedLimitMs of virtual time with no tween running;
//   - every record written to the store loads again and Continue goes to the same scene.
// Every run ends by following the game's guide from wherever it stands to the end screen, and
// every distinct record the run wrote is continued in a new process and guided to the end too.
// A failing run leaves its steps, up to the one that failed, as a scenario script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "platform/service_settings.hpp"

namespace monkey {

// Far above the longest animation of the game (a few seconds).
inline constexpr double kLockedLimitMs = 15000;

struct Settings {
    game::GamePaths paths;
    platform::ServiceSettings services;           // read from the settings file, as the game does
    std::vector<std::filesystem::path> records;   // saved records a run may start from
    std::vector<std::filesystem::path> openings;  // scenario scripts whose actions may open a run
    // Records whose states play cannot reach: a run that starts on one is not guided.
    std::set<std::filesystem::path> unguided;
    std::filesystem::path outFolder;  // the steps of a run, kept if it fails
    long touches = 5000;              // touch lines per run
};

struct Figures {
    long steps = 0;
    long touches = 0;
    long restarts = 0;
    long recordsWritten = 0;
    long recordsContinued = 0;  // distinct records taken through Continue in a new process
    long runsGuided = 0;        // runs that the guide finished
    long recordsGuided = 0;     // distinct records continued and guided to the end screen
    double virtualMs = 0;
    std::size_t mostItems = 0;
    std::set<std::string> screens;  // root labels seen
    std::set<int> views;            // close-up views seen open

    void add(const Figures& other);
};

struct Result {
    bool passed = true;
    std::string failure;           // what failed, when it did
    std::filesystem::path script;  // the steps up to the failure, as a scenario script
    bool reproduced = false;       // replaying the script fails the same way
    Figures figures;
};

// One run; `seed` decides every choice, so the same seed plays the same game.
Result run(std::uint64_t seed, const Settings& settings);

// Replays a scenario script a line at a time with the same checks (for a script a failed run
// left). Passed when every line ran and every check held.
Result replay(const std::filesystem::path& script, const Settings& settings);

}  // namespace monkey
