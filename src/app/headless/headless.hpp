// The headless entry: `escape-room --headless --script FILE [--store DIR] [--trace] [--log FILE]`.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/headless/scenario_host.hpp"
#include "app/headless/stage_screenshot.hpp"

namespace headless {

struct HeadlessOptions {
    std::filesystem::path script;
    std::optional<std::filesystem::path> storeDir;  // none: a fresh folder removed at exit
    bool trace = false;
    std::optional<std::filesystem::path> logFile;  // the debug log also goes here
    std::string storeName;  // the name the application opens its local store by
    ScreenshotFonts fonts;
    StagePictureMaker pictures;  // draws the screenshots
    // The ids and page addresses of the outside services; none: all are left empty.
    std::optional<std::filesystem::path> settingsFile;
};

// Parses and runs the script. Exit status: 0 all held, 1 a failed check or action, 2 the
// script cannot be read or parsed (or the store folder cannot be made, the settings file cannot
// be read or the content is faulty).
int runHeadless(const HeadlessOptions& options, HostFactory factory);
int runHeadless(const HeadlessOptions& options, HostFactory factory, std::ostream& out,
                std::ostream& err);

}  // namespace headless
