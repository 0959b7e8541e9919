// The display list at work: one content frame of the busy scene as clips (advance, then render
// in software), and how fast headless virtual time runs against the wall clock.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "app/headless/scripted_platform.hpp"
#include "app/render/screenshot.hpp"
#include "busy_scene.hpp"
#include "game/game.hpp"
#include "runtime/runtime.hpp"

namespace {

// (a) One content frame through the display list: timelines advanced, tweens run, the draw list
// collected and rendered in software at 800 x 500.
void BM_StageFrame(benchmark::State& state) {
    rt::Runtime runtime(bench::busySceneLibrary(), rt::ClassRegistry{});
    runtime.start("Root");
    render::SoftwareCanvas canvas(ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
    canvas.draw(runtime.drawList());
    for (auto _ : state) {
        runtime.advanceFrames(1);
        canvas.draw(runtime.drawList());
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
    state.counters["objects"] = static_cast<double>(runtime.root()->numChildren());
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMillisecond);

// The display list's own part of a frame: advance and collect, no drawing.
void BM_StageAdvanceAndCollect(benchmark::State& state) {
    rt::Runtime runtime(bench::busySceneLibrary(), rt::ClassRegistry{});
    runtime.start("Root");
    for (auto _ : state) {
        runtime.advanceFrames(1);
        benchmark::DoNotOptimize(runtime.drawList());
    }
}
BENCHMARK(BM_StageAdvanceAndCollect)->Unit(benchmark::kMicrosecond);

constexpr double kTenMinutesMs = 10 * 60 * 1000;

// Ten minutes of virtual time on the busy scene with one-second timers and tweens that restart
// as they end: frames, timers and tweens, without drawing.
void BM_VirtualTimeBusyScene(benchmark::State& state) {
    for (auto _ : state) {
        rt::Runtime runtime(bench::busySceneLibrary(), rt::ClassRegistry{});
        runtime.start("Root");
        std::vector<std::unique_ptr<rt::Timer>> timers;
        int ticks = 0;
        for (int i = 0; i < 10; ++i) {
            timers.push_back(std::make_unique<rt::Timer>(runtime.clock(), 1000, [&] { ++ticks; }));
            timers.back()->start();
        }
        std::function<void(int)> sway = [&](int i) {
            auto target = runtime.root()->childByName("p" + std::to_string(i));
            runtime.tweens().to(target, 0.5, {.x = target->x() + (ticks % 2 ? 5.0 : -5.0)},
                                rt::Ease::QuadOut, [&sway, i] { sway(i); });
        };
        for (int i = 0; i < 50; ++i) sway(i);
        runtime.advanceMs(kTenMinutesMs);
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["virtual_s_per_wall_s"] =
        benchmark::Counter(kTenMinutesMs / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VirtualTimeBusyScene)->Unit(benchmark::kMillisecond);

// The game on the scripted platform, made and started as `--headless` makes it.
class HeadlessGame {
  public:
    explicit HeadlessGame(const std::filesystem::path& store)
        : platform_(store, [this] { return clock_ ? clock_->clock().nowMs() : 0.0; }),
          game_(platform_.services(), game::GamePaths{ER_CONTENT_DIR, ER_ASSETS_DIR}) {
        clock_ = &game_.runtime();
        game_.start();
    }
    rt::Runtime& runtime() { return game_.runtime(); }

  private:
    rt::Runtime* clock_ = nullptr;  // the game's, once it is made
    headless::ScriptedPlatform platform_;
    game::Game game_;
};

// A store folder for a benchmark, removed at its end.
struct BenchStore {
    explicit BenchStore(const char* name) : path(std::filesystem::temp_directory_path() / name) {
        std::filesystem::create_directories(path);
    }
    ~BenchStore() { std::filesystem::remove_all(path); }
    BenchStore(const BenchStore&) = delete;
    BenchStore& operator=(const BenchStore&) = delete;
    std::filesystem::path path;
};

// Ten minutes of virtual play of the game itself: the first scene, the clock and the
// interstitial countdown running, as a scenario script's `wait 600000` does.
void BM_VirtualTimeGame(benchmark::State& state) {
    const BenchStore store("escape-room-bench-store");
    for (auto _ : state) {
        state.PauseTiming();
        HeadlessGame game(store.path);
        rt::Runtime& runtime = game.runtime();
        runtime.advanceMs(10000);  // the splash
        auto tapCentre = [&](const char* name) {
            const rt::Point p = runtime.root()->findPath(name)->stageBounds().centre();
            runtime.stage().press(p);
            runtime.stage().release(p);
        };
        tapCentre("play_btn");
        tapCentre("next_btns");
        state.ResumeTiming();
        runtime.advanceMs(kTenMinutesMs);
        benchmark::DoNotOptimize(runtime.framesRun());
    }
    state.counters["virtual_s_per_wall_s"] =
        benchmark::Counter(kTenMinutesMs / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VirtualTimeGame)->Unit(benchmark::kMillisecond);

// Headless, from nothing to the first frame, as `--headless` starts a script: the content
// loaded, the game made on the scripted platform and started, one frame run.
void BM_HeadlessFirstFrame(benchmark::State& state) {
    const BenchStore store("escape-room-bench-start");
    for (auto _ : state) {
        HeadlessGame game(store.path);
        game.runtime().advanceFrames(1);
        benchmark::DoNotOptimize(game.runtime().framesRun());
    }
}
BENCHMARK(BM_HeadlessFirstFrame)->Name("Headless/first_frame")->Unit(benchmark::kMillisecond);

}  // namespace
