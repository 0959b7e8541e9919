/*
 * Turns the command line into HeadlessOptions in one pass from left to right, stopping at the
 * first fault; options without an argument of their own, such as the store name and the fonts,
 * keep their defaults for the caller to fill in.
 */
#include "app/headless/headless_args.hpp"

#include <algorithm>

namespace headless {

bool wantsHeadless(const std::vector<std::string>& args) {
    return std::find(args.begin(), args.end(), "--headless") != args.end();
}

std::optional<HeadlessOptions> parseHeadlessArgs(const std::vector<std::string>& args,
                                                 std::string& error) {
    HeadlessOptions options;
    bool haveScript = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--script" || arg == "--store" || arg == "--log";
        // Checked before any branch reads args[++i], which keeps that index in range.
        if (takesValue && i + 1 >= args.size()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        if (arg == "--headless") continue;
        if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--script") {
            // The next argument is taken as it stands, even if it begins with dashes; when an
            // option is repeated, the last value holds.
            options.script = args[++i];
            haveScript = true;
        } else if (arg == "--store") {
            options.storeDir = args[++i];
        } else if (arg == "--log") {
            options.logFile = args[++i];
        } else {
            error = "unknown argument " + arg;
            return std::nullopt;
        }
    }
    if (!haveScript) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    return options;
}

}  // namespace headless
