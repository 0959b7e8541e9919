/*
 * Gathers what a scenario run needs and hands it to the runner. The script is parsed first, then
 * the settings are read, and the store folder is made last, so a faulty script or settings file
 * leaves no folder behind. Each of these failures prints one message to `err` and returns 2; after
 * that the status is the runner's own.
 */
#include "app/headless/headless.hpp"

#include <iostream>
#include <memory>
#include <system_error>

#include "app/headless/scenario_runner.hpp"
#include "app/headless/scenario_set_keys.hpp"
#include "app/headless/script_parser.hpp"
#include "platform/temp_folder.hpp"

namespace headless {

int runHeadless(const HeadlessOptions& options, HostFactory factory) {
    return runHeadless(options, std::move(factory), std::cout, std::cerr);
}

int runHeadless(const HeadlessOptions& options, HostFactory factory, std::ostream& out,
                std::ostream& err) {
    // The same table serves the parser and the runner, so both know the same keys.
    const SetKeyTable setKeys = scenarioSetKeys();
    Script script;
    try {
        script = loadScript(options.script, setKeys);
    } catch (const ScriptError& e) {
        err << e.what() << std::endl;
        return 2;
    }

    platform::ServiceSettings serviceSettings;
    if (options.settingsFile) {
        try {
            serviceSettings = platform::loadServiceSettings(*options.settingsFile);
        } catch (const platform::SettingsError& e) {
            err << e.what() << std::endl;
            return 2;
        }
    }

    // Declared out here so that the temporary folder lives until the run is over; inside the try
    // block it would be gone before the runner used its path.
    std::unique_ptr<platform::TempFolder> scratch;
    std::filesystem::path storeFolder;
    try {
        if (options.storeDir) {
            storeFolder = *options.storeDir;
            // A folder that already exists is no error, so a store can be used again by a later
            // run.
            std::filesystem::create_directories(storeFolder);
        } else {
            scratch = std::make_unique<platform::TempFolder>("escape-room-store-");
            storeFolder = scratch->path();
        }
    } catch (const std::filesystem::filesystem_error& e) {
        err << "cannot make the store folder: " << e.what() << std::endl;
        return 2;
    }

    RunnerSettings settings{
        storeFolder,   options.storeName, options.logFile.value_or(""), options.trace,
        options.fonts, options.pictures,  std::move(serviceSettings)};
    ScenarioRunner runner(std::move(settings), std::move(factory), setKeys, out, err);
    return runner.run(script);
}

}  // namespace headless
