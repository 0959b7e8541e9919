// escape-room: the game in a window, or headless under a scenario script.
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_paths.hpp"
#include "app/headless/game_host.hpp"
#include "app/headless/headless.hpp"
#include "app/sdl_part/sdl_part_loader.hpp"
#include "app/window/window_options.hpp"
#include "build_settings.hpp"

namespace {

// Goes to standard output for --help and to standard error after a bad option. The option names
// are spelled out again here, so a change in the parsing loop of main needs one here too.
constexpr const char* kUsage =
    "usage: escape-room [options]\n"
    "       escape-room --headless --script FILE [--store DIR] [--trace] [--log FILE]\n"
    "\n"
    "  --headless        run a scenario script without a window, in virtual time\n"
    "  --script FILE     the scenario script to run (with --headless)\n"
    "  --store DIR       keep the local store in DIR instead of the user's data folder\n"
    "  --trace           print each script command as it runs\n"
    "  --log FILE        also write the debug log to FILE\n"
    "  --content DIR     load the content from DIR\n"
    "  --assets DIR      load sounds from DIR\n"
    "  --settings FILE   read the outside services' ids and page addresses from FILE\n"
    "                    (default: services.json in the assets folder)\n"
    "  --services WHICH  stand-ins for the outside services in the window: \"desktop\"\n"
    "                    (default: rewarded video and rating prompt), \"simulated\" (all\n"
    "                    four: ads, video, push, rating) or \"none\"\n"
    "  --renderer WHICH  how the window draws: \"gl\" (OpenGL) or \"software\" (SDL's\n"
    "                    software renderer on the window surface); by default OpenGL where\n"
    "                    it is hardware, else software\n"
    "  --quit-after MS   leave the window on its own after MS milliseconds\n"
    "  --probe-gl        print the OpenGL renderer the display offers (the window asks\n"
    "                    it so, in a process of its own)\n"
    "  --help            show this help\n"
    "  --version         show the version\n";

// Returns the exit code, so that main can report and leave in one statement. The code 2 is also
// what main gives when the SDL part does not load.
int badOption(const std::string& why) {
    std::cerr << "escape-room: " << why << "\n" << kUsage;
    return 2;
}

// A whole number of digits only that fits an int; nothing for any other text.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // The digit check has to come first because std::from_chars would take `-5`. An empty text is
    // named separately, since a search for a wrong character finds none in it.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return {};
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Too many digits end here: 2147483647 is read, 2147483648 is out of range for a 32-bit int.
    if (error != std::errc() || at != end) return {};
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    bool headless = false;
    bool trace = false;
    bool probeGl = false;
    // Empty means the option was not given, which is not the same as given with an empty text.
    // When an option is repeated, the last value stands.
    std::optional<std::string> script, store, log, content, assets, quitAfter, settings, standIns,
        renderer;
    std::optional<int> quitAfterMs;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        // Takes the next argument as the value and moves the loop's own index past it, so it is
        // not read again as an option. The argument is taken whatever it looks like: `--store
        // --trace` names a folder `--trace`.
        auto value = [&](std::optional<std::string>& out) {
            if (i + 1 >= args.size()) return false;
            out = std::string(args[++i]);
            return true;
        };
        // Acts at once, so arguments after it are not looked at, while a bad one before it has
        // already ended the run.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        } else if (arg == "--version") {
            std::cout << "escape-room " << build_settings::kVersion << "\n";
            return 0;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == app::kProbeGlOption) {
            // The name comes from a shared constant, but the usage text holds it as a literal; the
            // two must stay the same.
            probeGl = true;
        } else if (arg == "--trace") {
            trace = true;
        } else if (arg == "--script") {
            if (!value(script)) return badOption("--script needs a file");
        } else if (arg == "--store") {
            if (!value(store)) return badOption("--store needs a folder");
        } else if (arg == "--log") {
            if (!value(log)) return badOption("--log needs a file");
        } else if (arg == "--content") {
            if (!value(content)) return badOption("--content needs a folder");
        } else if (arg == "--assets") {
            if (!value(assets)) return badOption("--assets needs a folder");
        } else if (arg == "--settings") {
            if (!value(settings)) return badOption("--settings needs a file");
        } else if (arg == "--services") {
            // The name is looked up here only to reject an unknown one early. The later
            // dereference of the same lookup relies on this check, and so does the one for
            // --renderer below.
            if (!value(standIns) || app::standInsNamed(*standIns) == std::nullopt) {
                return badOption("--services needs desktop, simulated or none");
            }
        } else if (arg == "--renderer") {
            if (!value(renderer) || app::rendererNamed(*renderer) == std::nullopt) {
                return badOption("--renderer needs gl or software");
            }
        } else if (arg == "--quit-after") {
            // The inner `=` is an assignment: it stores the result and tests whether there is one,
            // not whether it is zero. So `--quit-after 0` is accepted.
            if (!value(quitAfter) || !(quitAfterMs = wholeNumber(*quitAfter))) {
                return badOption("--quit-after needs a number of milliseconds up to 2147483647");
            }
        } else {
            return badOption("unknown option " + std::string(arg));
        }
    }
    // Starts from the defaults of AppPaths, and only the options that were given replace them.
    app::AppPaths paths;
    if (content) paths.content = *content;
    if (assets) paths.assets = *assets;
    if (settings) paths.settings = *settings;

    // Counts the arguments instead of testing each option, so --probe-gl given twice is refused
    // too. It stands before the headless branch, which would otherwise return without looking at
    // probeGl.
    if (probeGl && args.size() != 1) return badOption("--probe-gl takes no other option");
    // Options meant for the window are refused with a message instead of being ignored. This
    // branch returns before Loaded::load, so a scenario run does not depend on that load
    // succeeding.
    if (headless) {
        if (!script) return badOption("--headless needs --script FILE");
        if (standIns) return badOption("--services is for the window; scripts use set lines");
        if (renderer) return badOption("--renderer is for the window");
        headless::HeadlessOptions options;
        options.script = *script;
        if (store) options.storeDir = *store;
        options.trace = trace;
        if (log) options.logFile = *log;
        options.storeName = headless::gameStoreName();
        options.fonts = {paths.fontRegular, paths.fontBold};
        // Asked for after the overrides above, so that --settings and --assets can take effect on
        // it.
        options.settingsFile = paths.settingsFile();
        options.pictures = app::sdl_part::loadedPictures();
        return headless::runHeadless(
            options, headless::gameHostFactory(game::GamePaths{paths.content, paths.assets}));
    }
    if (script || trace) return badOption("--script and --trace need --headless");
    std::string error;
    // `sdl` stays in scope until main returns, so it outlives both the probe and the window run
    // called through it.
    const auto sdl = app::sdl_part::Loaded::load(error);
    if (!sdl) {
        std::cerr << "escape-room: " << error << "\n";
        return 2;
    }
    // Needs the loaded SDL part but none of the window options, so it leaves before they are
    // filled in.
    if (probeGl) return sdl->probeGl();
    app::WindowOptions options;
    options.paths = paths;
    if (standIns) options.standIns = *app::standInsNamed(*standIns);
    if (store) options.storeFolder = *store;
    if (log) options.logFile = *log;
    // Handed over as an optional: with no --quit-after it stays empty, which keeps "no limit
    // given" apart from 0 milliseconds.
    options.quitAfterMs = quitAfterMs;
    if (renderer) options.renderer = *app::rendererNamed(*renderer);
    return sdl->runWindow(options);
}
