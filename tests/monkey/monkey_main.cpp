// er_monkey: the seeded random player.
//   er_monkey [--seeds FIRST-LAST] [--touches N] [--records DIR] [--openings DIR] [--out DIR]
//             [--unguided FILE] [--content DIR] [--assets DIR] [--settings FILE]
//   er_monkey --replay FILE        replays a script a failed run left, with the same checks
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "monkey_run.hpp"

namespace {

// Turns the command line into monkey::Settings, then either replays one script or plays one run
// per seed, in rising order, stopping at the first failure. The options are all read before the
// services' settings are loaded, because the default file lies in the assets folder, which a later
// option may still move. Each run's figures are added to a total for the closing line. The exit
// status is 0 for success, 1 for a failed run or replay and 2 for a wrong command line or settings
// that cannot be loaded.
constexpr const char* kUsage =
    "usage: er_monkey [--seeds FIRST-LAST] [--touches N] [--records DIR] [--openings DIR]\n"
    "                 [--out DIR] [--unguided FILE] [--content DIR] [--assets DIR]\n"
    "                 [--settings FILE]\n"
    "       er_monkey --replay FILE [--content DIR] [--assets DIR] [--settings FILE]\n"
    "  --seeds FIRST-LAST  the seeds to run, one run each (default 1-1)\n"
    "  --touches N         touches per run (default 5000)\n"
    "  --records DIR       saved records (*.json, in sub-folders too) a run may start from\n"
    "  --openings DIR      scenario scripts (*.scn, in sub-folders too) whose actions may\n"
    "                      open a run\n"
    "  --out DIR           where a failed run leaves its script (default: this folder)\n"
    "  --unguided FILE     records (one a line, from the file's folder; # comments) whose states\n"
    "                      play cannot reach: runs starting on them are not guided to the end\n"
    "  --settings FILE     the outside services' settings (default: services.json in the\n"
    "                      assets folder)\n";

// Returns the exit status as well as printing, so main can leave with `return usage(...)`.
int usage(const std::string& why) {
    std::cerr << "er_monkey: " << why << "\n" << kUsage;
    return 2;
}

// Takes digits only, so "", "-5" and " 5" give nothing. Without this check stol would read "12x"
// as 12.
std::optional<long> number(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        return std::nullopt;
    }
    return std::stol(std::string(text));
}

std::string screens(const monkey::Figures& f) {
    std::string out;
    // The separator is empty only while nothing has been joined, so there is no leading space.
    for (const std::string& s : f.screens) out += (out.empty() ? "" : " ") + s;
    return out;
}

// Ends without a line break, because main adds the elapsed time after the total.
void printFigures(std::ostream& out, const monkey::Figures& f) {
    out << f.touches << " touches, " << f.steps << " steps, "
        << static_cast<long>(f.virtualMs / 1000) << " s of play, " << f.restarts << " restarts, "
        << f.recordsWritten << " records written, " << f.recordsContinued << " continued, "
        << f.recordsGuided << " guided to the end; " << f.runsGuided << " runs guided to the end; "
        << f.views.size() << " views opened, at most " << f.mostItems
        << " items; screens: " << screens(f);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    monkey::Settings settings;
    settings.paths = {ER_DEFAULT_CONTENT_DIR, ER_DEFAULT_ASSETS_DIR};
    settings.outFolder = std::filesystem::current_path();
    long first = 1, last = 1;
    std::optional<std::filesystem::path> replay, records, openings, settingsFile;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        const bool hasValue = i + 1 < args.size();
        const std::string_view value = hasValue ? args[i + 1] : std::string_view();
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        // Comes after --help, the one option without a value. An unknown option at the end of the
        // line is therefore reported as needing a value.
        if (!hasValue) return usage(std::string(arg) + " needs a value");
        // Steps over the value, so the loop does not take it for the next option.
        ++i;
        if (arg == "--seeds") {
            const std::size_t dash = value.find('-');
            const auto a = number(value.substr(0, dash));
            // "3-7" gives 3 and 7. With no dash, the first substr is the whole text and the end
            // copies the start, so "5" runs seed 5 alone. "3-" and "7-3" are refused below.
            const auto b = dash == std::string_view::npos ? a : number(value.substr(dash + 1));
            if (!a || !b || *b < *a) return usage("--seeds needs FIRST-LAST");
            first = *a;
            last = *b;
        } else if (arg == "--touches") {
            const auto n = number(value);
            if (!n || *n < 1) return usage("--touches needs a number");
            settings.touches = *n;
        } else if (arg == "--records") {
            records = value;
        } else if (arg == "--openings") {
            openings = value;
        } else if (arg == "--unguided") {
            std::ifstream list{std::string(value)};
            if (!list) return usage("cannot read " + std::string(value));
            const std::filesystem::path folder = std::filesystem::path(value).parent_path();
            for (std::string line; std::getline(list, line);) {
                if (line.empty() || line[0] == '#') continue;
                // Stored in canonical form because the run looks records up by their canonical
                // path; "a/../b.json" and "b.json" then match. The weak form also accepts a path
                // that does not exist.
                settings.unguided.insert(std::filesystem::weakly_canonical(folder / line));
            }
        } else if (arg == "--out") {
            settings.outFolder = value;
        } else if (arg == "--content") {
            settings.paths.content = value;
        } else if (arg == "--assets") {
            settings.paths.assets = value;
        } else if (arg == "--replay") {
            replay = value;
        } else if (arg == "--settings") {
            settingsFile = value;
        } else {
            return usage("unknown option " + std::string(arg));
        }
    }

    // Needed for a replay too, which plays its script under the same settings.
    try {
        settings.services = platform::loadServiceSettings(
            settingsFile.value_or(settings.paths.assets / "services.json"));
    } catch (const platform::SettingsError& e) {
        std::cerr << "er_monkey: " << e.what() << "\n";
        return 2;
    }

    // A replay ends the program here: the seeds, records and openings play no part, since the
    // script already holds the chosen steps.
    if (replay) {
        const monkey::Result result = monkey::replay(*replay, settings);
        if (result.passed) {
            std::cout << "replay: passed\n";
            return 0;
        }
        std::cout << "replay: FAILED: " << result.failure << "\n";
        return 1;
    }

    if (records) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(*records)) {
            if (entry.path().extension() == ".json") settings.records.push_back(entry.path());
        }
        // Directory iteration has no fixed order, and a run picks its record by an index drawn
        // from the seed. Sorting lets the same seed meet the same record again, as long as the set
        // of files is unchanged.
        std::sort(settings.records.begin(), settings.records.end());
    }
    if (openings) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(*openings)) {
            if (entry.path().extension() == ".scn") settings.openings.push_back(entry.path());
        }
        // Sorted for the same reason: openings are picked by index too.
        std::sort(settings.openings.begin(), settings.openings.end());
    }
    // Must come before the first run, which opens its script in this folder at once; an output
    // stream does not create missing folders.
    std::filesystem::create_directories(settings.outFolder);

    const auto began = std::chrono::steady_clock::now();
    monkey::Figures total;
    for (long seed = first; seed <= last; ++seed) {
        // Printed first, so a crash still names its seed.
        std::cout << "monkey: seed " << seed << "..." << std::endl;
        // Each run gets its own seed and shares only the settings, so a failing seed can be run
        // again alone with the same options.
        const monkey::Result result = monkey::run(static_cast<std::uint64_t>(seed), settings);
        total.add(result.figures);
        if (!result.passed) {
            // The script path and the reproduced flag are filled in only for a failed run, which
            // has already replayed its own script to find out whether the failure comes back.
            std::cout << "monkey: seed " << seed << " FAILED: " << result.failure << "\n"
                      << "monkey: the steps up to the failure are the scenario script "
                      << result.script.string() << " ("
                      << (result.reproduced ? "it fails again on replay"
                                            : "it does NOT fail again on replay")
                      << "); replay it with: er_monkey --replay " << result.script.string()
                      << std::endl;
            return 1;
        }
        std::cout << "monkey: seed " << seed << " passed: ";
        printFigures(std::cout, result.figures);
        std::cout << std::endl;
    }
    // Real time over all the runs, unlike the seconds of play in the figures, which are virtual.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Reached only when no seed failed, so the whole range counts, both ends included: 3-7 is 5
    // seeds.
    std::cout << "monkey: PASSED " << (last - first + 1) << " seeds: ";
    printFigures(std::cout, total);
    std::cout << "; " << static_cast<long>(seconds) << " s" << std::endl;
    return 0;
}
