// Runs the benchmarks as usual, then prints the goals and how the screens compare, side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "bench_registry.hpp"
#include "screens.hpp"

namespace {

struct Figures {
    double realS = 0;
    double cpuS = 0;
    std::map<std::string, double> counters;
    std::string label;
};

// The console output, keeping each run's figures per iteration on the side.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    // Called by the library as results come in, possibly several times for one benchmark. A later
    // result overwrites an earlier one of the same name; then the base class prints the runs as
    // usual.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions the mean stands for the lot.
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "mean") continue;
            // The function name alone is the key, without arguments or a fixed iteration count, so
            // "Screen/splash/frame" is found although it runs with a set count. Runs that differ
            // by argument only, such as the two of BM_BlendRect, share one entry and the last one
            // stays.
            Figures& f = figures_[run.run_name.function_name];
            // The adjusted times are per iteration in the run's own unit, and the multiplier is
            // units per second: 250 us / 1e6 = 0.00025 s.
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            f.realS = run.GetAdjustedRealTime() / unit;
            f.cpuS = run.GetAdjustedCPUTime() / unit;
            for (const auto& [name, counter] : run.counters) f.counters[name] = counter.value;
            f.label = run.report_label;
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // A counter of a run, 0 when it has none.
    static double counter(const Figures& f, const std::string& name) {
        auto it = f.counters.find(name);
        return it == f.counters.end() ? 0.0 : it->second;
    }
    // Null when the benchmark did not run, for instance because a filter left it out; callers then
    // skip their line. The pointer stays good while more results arrive, as map entries do not
    // move.
    const Figures* find(const std::string& name) const {
        auto it = figures_.find(name);
        return it == figures_.end() ? nullptr : &it->second;
    }

  private:
    std::map<std::string, Figures> figures_;
};

void printRatio(const RecordingReporter& r, const char* what, const std::string& name,
                const std::string& baseline, bool cpu, const char* goal) {
    const Figures* a = r.find(name);
    const Figures* b = r.find(baseline);
    if (!a || !b) return;
    const double x = cpu ? a->cpuS : a->realS, y = cpu ? b->cpuS : b->realS;
    if (!(y > 0)) return;
    std::printf("  %-44s %9.1f us / %9.1f us = %5.2f  (%s%s%s)\n", what, x * 1e6, y * 1e6, x / y,
                goal, a->label.empty() ? "" : "; ", a->label.c_str());
}

// The largest of the screens' window frames against the floor, and which screen it was: their
// frames' CPU on average, or of one kind only (`counter`: "rest_us", the frames that presented
// nothing; "shown_us", those that did).
void printWorst(const RecordingReporter& r, const char* what, const std::vector<std::string>& names,
                const char* goal, const char* counter = nullptr) {
    const Figures* floor = r.find("Window/floor");
    if (!floor || !(floor->cpuS > 0)) return;
    // Below any real time, so that a screen at 0 still counts and a negative value at the end
    // means none of the names ran.
    double worst = -1;
    std::string at;
    for (const std::string& name : names) {
        const Figures* f = r.find("Window/" + name + "/frame");
        if (!f) continue;
        // The counters hold microseconds and cpuS seconds, hence the 1e-6. With rest_us at 150 and
        // a floor of 0.001 s the line shows 150.0 us / 1000.0 us = 0.15. A screen without the
        // counter counts as 0.
        const double s = counter ? RecordingReporter::counter(*f, counter) * 1e-6 : f->cpuS;
        if (s > worst) worst = s, at = name;
    }
    if (worst < 0) return;
    std::printf("  %-44s %9.1f us / %9.1f us = %5.2f  (%s; the most: %s)\n", what, worst * 1e6,
                floor->cpuS * 1e6, worst / floor->cpuS, goal, at.c_str());
}

// The whole-game script net of start-up: its run less that of a script that only starts the
// game, against the virtual time the script plays.
void printWholeGame(const RecordingReporter& r) {
    const Figures* whole = r.find("Headless/whole_game_script");
    const Figures* start = r.find("Headless/start_script");
    if (!whole || !start) return;
    // Both scripts pay for the start, so the difference is the play alone: 45 ms less 5 ms leaves
    // 40 ms, and 600 s of play in that is 15000 x real time. If noise makes the difference zero or
    // less, no line is printed.
    const double netS = whole->cpuS - start->cpuS;
    const double playedS = RecordingReporter::counter(*whole, "virtual_s");
    if (!(netS > 0)) return;
    std::printf(
        "  %-44s %9.0f x real time  (%.1f s of play in %.1f ms CPU net of a start "
        "of %.1f ms; goal >= 10000)\n",
        "the whole-game script, net of start-up", playedS / netS, playedS, netS * 1e3,
        start->cpuS * 1e3);
}

void printGoals(const RecordingReporter& r) {
    std::printf(
        "\nGoals, window CPU per frame against the floor (presenting one finished picture):\n");
    if (const Figures* floor = r.find("Window/floor")) {
        std::printf("  the window's path: %s\n", floor->label.c_str());
    }
    std::vector<std::string> resting;
    for (const bench::Screen& s : bench::screens()) {
        // Keeps the screens with nothing driving them: splash has a frame count, flyin and drag
        // their flags, door and pages a repeat interval, so these five drop out and are measured
        // against other goals below.
        if (s.frames == 0 && !s.flyIn && !s.drag && s.every == 0) resting.push_back(s.name);
    }
    printWorst(r, "resting in a scene or view, a resting frame", resting, "goal <= 0.2", "rest_us");
    printWorst(r, "a scene or view, every frame (clock included)", resting, "for reference");
    printWorst(r, "the clock's repaint once a second", resting, "a changing frame: goal <= 1.0",
               "shown_us");
    // The names must match those in screens(); printWorst passes over one it cannot find without a
    // word.
    printWorst(r, "changing: a fly-in, a drag, a door, the pages",
               {"flyin", "drag", "door", "pages"}, "goal <= 1.0");
    printWorst(r, "the splash animating", {"splash"}, "goal <= 1.5");
    if (const Figures* f = r.find("BM_VirtualTimeGame")) {
        std::printf("  %-44s %9.0f x real time  (for reference)\n",
                    "headless virtual play, resting scene",
                    RecordingReporter::counter(*f, "virtual_s_per_wall_s"));
    }
    printWholeGame(r);
    if (const Figures* f = r.find("Headless/first_frame")) {
        std::printf("  %-44s %9.1f ms  (goal <= 20 ms, in process)\n",
                    "headless start to the first frame", f->realS * 1e3);
    }
    if (const Figures* f = r.find("Startup/first_frame")) {
        std::printf(
            "  %-44s %9.1f ms  (%s: window + renderer %.1f, waiting for the content %.1f, "
            "game %.1f, first frame %.1f)\n",
            "window cold start to the first frame", f->realS * 1e3, f->label.c_str(),
            RecordingReporter::counter(*f, "window_renderer_ms"),
            RecordingReporter::counter(*f, "content_wait_ms"),
            RecordingReporter::counter(*f, "game_ms"),
            RecordingReporter::counter(*f, "first_frame_ms"));
    }
    std::printf("\n  %-10s %12s %12s %8s %10s %10s\n", "window", "cpu us", "/ floor", "shown",
                "rest us", "shown us");
    const Figures* floor = r.find("Window/floor");
    for (const bench::Screen& s : bench::screens()) {
        const Figures* f = r.find("Window/" + s.name + "/frame");
        if (!f || !floor) continue;
        std::printf("  %-10s %12.1f %12.3f %8.2f %10.1f %10.1f\n", s.name.c_str(), f->cpuS * 1e6,
                    f->cpuS / floor->cpuS, RecordingReporter::counter(*f, "presented"),
                    RecordingReporter::counter(*f, "rest_us"),
                    RecordingReporter::counter(*f, "shown_us"));
    }
    if (floor) std::printf("  %-10s %12.1f %12.3f\n", "floor", floor->cpuS * 1e6, 1.0);
}

void printScreens(const RecordingReporter& r) {
    const Figures* floor = r.find("Floor/copy_picture");
    std::printf(
        "\nScreens in software at 800 x 500 (us per frame; floor: copying a finished "
        "picture %.1f us):\n",
        floor ? floor->realS * 1e6 : 0.0);
    std::printf("  %-10s %10s %10s %10s %11s %12s %8s\n", "screen", "frame", "full", "plain",
                "full/plain", "frame/floor", "painted");
    for (const bench::Screen& s : bench::screens()) {
        const Figures* frame = r.find("Screen/" + s.name + "/frame");
        const Figures* full = r.find("Screen/" + s.name + "/full");
        const Figures* plain = r.find("Screen/" + s.name + "/plain");
        // A screen needs all three runs for a row, while a missing floor only turns its own
        // figures to 0. These columns are real time, unlike the CPU time of the window table.
        if (!frame || !full || !plain) continue;
        std::printf("  %-10s %10.1f %10.1f %10.1f %11.2f %12.2f %8.2f\n", s.name.c_str(),
                    frame->realS * 1e6, full->realS * 1e6, plain->realS * 1e6,
                    full->realS / plain->realS, floor ? frame->realS / floor->realS : 0.0,
                    RecordingReporter::counter(*frame, "painted"));
    }
    // The 556 is typed in, not counted: it comes from the loop in busySceneLibrary() and has to
    // change with it. The benchmarks' "commands" counter holds the measured figure.
    std::printf("\nBusy scene (556 commands on both sides):\n");
    printRatio(r, "whole redraw / the same geometry pre-built", "BM_RenderDisplayList",
               "BM_RenderPrebuiltGeometry", false, "cost of building from cached meshes");
    printRatio(r, "content frame / the same geometry pre-built", "BM_StageFrame",
               "BM_RenderPrebuiltGeometry", false, "advance + collect + whole redraw");
}

}  // namespace

int main(int argc, char** argv) {
    bench::registerScreenBenchmarks();
    bench::registerWindowBenchmarks();
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so an argument left over is a mistake in
    // the call and ends the program before a run.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    printGoals(reporter);
    printScreens(reporter);
    return 0;
}
