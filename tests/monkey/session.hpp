// The game under the scenario driver, run a script line at a time, with the invariants of
// monkey_run.hpp checked after every line (and the input lock after every content frame).
#pragma once

#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/headless/scenario_runner.hpp"
#include "app/headless/set_keys.hpp"
#include "game/state/field_registry.hpp"
#include "monkey_run.hpp"
#include "platform/temp_folder.hpp"

namespace monkey {

// A failed check. `proof` are script lines that, put after the steps so far, make the scenario
// driver fail as well, so the script shows the fault on its own.
class Failure : public std::runtime_error {
  public:
    explicit Failure(const std::string& what, std::vector<std::string> proof = {})
        : std::runtime_error(what), proof_(std::move(proof)) {}
    const std::vector<std::string>& proof() const { return proof_; }

  private:
    std::vector<std::string> proof_;
};

// A record the game wrote, and where Continue must take it.
struct WrittenRecord {
    long step = 0;           // lines run when it was found, the line that wrote it included
    std::string text;        // the store file as written
    std::string screen;      // the root label Continue must show
    game::FieldValue array;  // the inventory it holds
};

// The driver's settings for a run on the game's store in `storeFolder` with the services'
// settings of `settings`, everything else left at what a script run without options gets.
headless::RunnerSettings runnerSettings(const std::filesystem::path& storeFolder,
                                        const Settings& settings);

// Lines that restart on the record in the store and check that Continue leads to `screen`
// with the inventory `array`.
std::vector<std::string> continueLines(const WrittenRecord& record);

class Session {
  public:
    // Files that lines name (`set store FILE`) are relative to `scriptFolder`.
    Session(const Settings& settings, const std::filesystem::path& scriptFolder);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Runs one line; throws Failure when the driver or a check fails.
    void step(const std::string& line);

    // The running application's runtime; null before the first start and after a quit.
    rt::Runtime* runtime();
    std::optional<game::FieldValue> field(std::string_view name);
    bool quit() const { return started_ && !runner_.host(); }
    bool inBackground() const { return background_; }
    const std::vector<WrittenRecord>& records() const { return records_; }
    Figures& figures() { return figures_; }

  private:
    void checkLock();
    void checkInventory();
    void checkStore();
    void countFigures();

    platform::TempFolder storeFolder_{"monkey-store-"};
    platform::TempFolder checkFolder_{"monkey-check-"};
    std::ostringstream out_;
    std::ostringstream err_;
    headless::SetKeyTable setKeys_;
    headless::ScenarioRunner runner_;
    bool started_ = false;
    bool background_ = false;
    std::optional<double> idleLockedSince_;
    std::string lastStoreText_;
    std::vector<WrittenRecord> records_;
    Figures figures_;
};

}  // namespace monkey
