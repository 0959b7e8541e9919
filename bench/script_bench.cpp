// Scenario scripts as `--headless --script` runs them: the whole-game playthrough, and a script
// that only starts the game and runs its first frame. The first less the second is the
// playthrough net of start-up.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/headless/game_host.hpp"
#include "app/headless/scenario_runner.hpp"
#include "app/headless/scenario_set_keys.hpp"
#include "app/headless/script_parser.hpp"

namespace {

namespace fs = std::filesystem;

// A scratch folder: the store of each run, and the start-up script.
struct ScriptFolder {
    ScriptFolder() : path(fs::temp_directory_path() / "escape-room-bench-scripts") {
        fs::create_directories(path);
    }
    ~ScriptFolder() { fs::remove_all(path); }
    ScriptFolder(const ScriptFolder&) = delete;
    ScriptFolder& operator=(const ScriptFolder&) = delete;
    fs::path path;
};

// Runs `script` from a new store, the script read and parsed as part of the run; the virtual
// milliseconds it played.
double runScript(benchmark::State& state, const fs::path& script, const fs::path& store) {
    state.PauseTiming();
    fs::remove_all(store);
    fs::create_directories(store);
    state.ResumeTiming();
    const headless::SetKeyTable setKeys = headless::scenarioSetKeys();
    const headless::Script parsed = headless::loadScript(script, setKeys);
    std::ostringstream out;
    std::ostringstream err;
    headless::RunnerSettings settings;
    settings.storeFolder = store;
    settings.storeName = headless::gameStoreName();
    headless::ScenarioRunner runner(
        std::move(settings),
        headless::gameHostFactory(game::GamePaths{ER_CONTENT_DIR, ER_ASSETS_DIR}), setKeys, out,
        err);
    if (runner.run(parsed) != 0) state.SkipWithError(("the script failed: " + err.str()).c_str());
    return runner.nowMs();
}

void runScriptBenchmark(benchmark::State& state, const fs::path& script,
                        const ScriptFolder& folder) {
    double playedMs = 0;
    for (auto _ : state) playedMs = runScript(state, script, folder.path / "store");
    state.counters["virtual_s"] = playedMs / 1000.0;
}

void BM_WholeGameScript(benchmark::State& state) {
    const ScriptFolder folder;
    runScriptBenchmark(state, ER_SCENARIO_DIR "/playthrough/whole_game.scn", folder);
}
BENCHMARK(BM_WholeGameScript)->Name("Headless/whole_game_script")->Unit(benchmark::kMillisecond);

void BM_StartScript(benchmark::State& state) {
    const ScriptFolder folder;
    const fs::path script = folder.path / "start.scn";
    std::ofstream(script) << "frames 1\n";
    runScriptBenchmark(state, script, folder);
}
BENCHMARK(BM_StartScript)->Name("Headless/start_script")->Unit(benchmark::kMillisecond);

}  // namespace
