// Runs the benchmarks as usual, then prints how some of them compare.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// A benchmark against its baseline, printed as a ratio after the run when both ran.
struct Comparison {
    const char* name;
    const char* baseline;
    const char* meaning;
};

constexpr Comparison kComparisons[] = {
    {"BM_RenderDisplayList", "BM_RenderPrebuiltGeometry",
     "render 500 shapes from the draw list / the same triangles pre-built"},
    {"BM_StageFrame", "BM_RenderPrebuiltGeometry",
     "one content frame (advance + render 500 shapes as clips) / the same shapes drawn directly"},
};

// The console output, keeping each run's time per iteration on the side.
class RecordingReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions the mean stands for the lot.
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "mean") {
                seconds_[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const std::map<std::string, double>& seconds() const { return seconds_; }

  private:
    std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool header = false;
    for (const Comparison& c : kComparisons) {
        const auto a = reporter.seconds().find(c.name);
        const auto b = reporter.seconds().find(c.baseline);
        if (a == reporter.seconds().end() || b == reporter.seconds().end() || b->second <= 0) {
            continue;
        }
        if (!header) std::printf("\nComparisons (real time per iteration):\n");
        header = true;
        std::printf("  %-28s %10.3f ms\n  %-28s %10.3f ms\n  ratio %.2f : %s\n", c.name,
                    a->second * 1e3, c.baseline, b->second * 1e3, a->second / b->second, c.meaning);
    }
    return 0;
}
