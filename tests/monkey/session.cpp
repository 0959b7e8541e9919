/*
 * Runs one script line at a time through the scenario driver and turns a driver error or a broken
 * rule of the game into a Failure. A step parses the line, updates the counters and the background
 * flag, runs the commands, then looks at the inventory, the store file and the screen. The input
 * lock is watched from the driver's frame observer, so it can fail in the middle of a command. A
 * new record that the game leaves in the store is kept with the screen and inventory Continue must
 * restore, which continueLines turns into script lines.
 */
#include "session.hpp"

#include <bitset>
#include <fstream>
#include <sstream>

#include "app/headless/game_host.hpp"
#include "app/headless/scenario_set_keys.hpp"
#include "app/headless/script_parser.hpp"
#include "app/headless/value.hpp"
#include "game/state/save_record.hpp"
#include "platform/key_value_store.hpp"
#include "platform/log.hpp"

namespace monkey {
namespace {

// Ids start at 1, so the set in checkInventory has 67 bits and an id is its own index; bit 0 stays
// unused.
constexpr int kItemCount = 66;
// Zero-based, so this is the fifth entry of KeyHitArr.
constexpr std::size_t kFinalDoorKey = 4;

// A file that cannot be opened reads as empty text, which checkStore treats like a cleared store.
std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return std::move(buffer).str();
}

// Matches a whole first word: "set" fits "set store x" but not "settle", and "activate" does not
// fit "deactivate".
bool startsWith(const std::string& line, std::string_view word) {
    return line.compare(0, word.size(), word) == 0 &&
           (line.size() == word.size() || line[word.size()] == ' ');
}

bool isTouch(const std::string& line) {
    for (std::string_view word : {"tap", "press", "move", "release", "drag"}) {
        if (startsWith(line, word)) return true;
    }
    return false;
}

// Where Continue leads with this record: a won game to the end screen, any other to the
// screen that was showing when it was written.
std::string continueScreen(const game::FieldValue& record, const std::string& showing) {
    const auto& keys = record.at("KeyHitArr");
    // The size is tested before the entry is read because a shorter list has no index 4; the entry
    // is compared with the text "true".
    const bool won = record.at("lastFrame") == 11 ||
                     (keys.size() > kFinalDoorKey && keys[kFinalDoorKey] == "true");
    return won ? "finalpages" : showing;
}

}  // namespace

headless::RunnerSettings runnerSettings(const std::filesystem::path& storeFolder,
                                        const Settings& settings) {
    headless::RunnerSettings runner;
    runner.storeFolder = storeFolder;
    runner.storeName = headless::gameStoreName();
    runner.services = settings.services;
    return runner;
}

std::vector<std::string> continueLines(const WrittenRecord& record) {
    return {"wait 10000", "expect loadbtn.frame == 2", "tap loadbtn",
            "expect root.label == \"" + record.screen + "\"",
            "expect Ads.array == " + headless::formatValue(record.array)};
}

// runner_ is built from the store folder, setKeys_ and the two streams, so those members must stay
// declared before it.
Session::Session(const Settings& settings, const std::filesystem::path& scriptFolder)
    : setKeys_(headless::scenarioSetKeys()),
      runner_(runnerSettings(storeFolder_.path(), settings),
              headless::gameHostFactory(settings.paths), setKeys_, out_, err_) {
    runner_.setScriptFolder(scriptFolder);
    // The observer captures this, so the Session must stay at one address for as long as the
    // runner can call it.
    runner_.setFrameObserver([this] { checkLock(); });
}

rt::Runtime* Session::runtime() {
    headless::ScenarioHost* host = runner_.host();
    return host ? &host->runtime() : nullptr;
}

std::optional<game::FieldValue> Session::field(std::string_view name) {
    headless::ScenarioHost* host = runner_.host();
    if (!host) return std::nullopt;
    return host->field(name);
}

void Session::step(const std::string& line) {
    ++figures_.steps;
    headless::Script parsed;
    try {
        parsed = headless::parseScript(line + "\n", "monkey", setKeys_);
    } catch (const headless::ScriptError& e) {
        throw Failure("the driver cannot parse the line \"" + line + "\": " + e.why());
    }
    if (isTouch(line)) ++figures_.touches;
    // Lock time gathered before a restart must not count against the new start, and the new start
    // is in the foreground.
    if (startsWith(line, "restart")) {
        ++figures_.restarts;
        idleLockedSince_.reset();
        background_ = false;
    }
    if (startsWith(line, "deactivate") || startsWith(line, "back")) background_ = true;
    if (startsWith(line, "activate")) background_ = false;
    for (headless::Command& command : parsed.commands) {
        // Each line is parsed as a script of its own, so the step number replaces the command's
        // line in that small script.
        command.line = static_cast<int>(figures_.steps);
        try {
            // checkLock can throw from inside this call. Its Failure passes on unchanged so that
            // its proof lines survive; other standard exceptions are wrapped.
            runner_.runCommand(command);
        } catch (const Failure&) {
            throw;
        } catch (const std::exception& e) {
            throw Failure("\"" + line + "\" failed: " + e.what());
        }
        // Set lines alone do not count as a start, or quit() would be true before the application
        // had run.
        if (!startsWith(line, "set")) started_ = true;
    }
    figures_.virtualMs = runner_.nowMs();
    // Remembering the text here keeps checkStore from taking it for a record of the game on the
    // next line.
    if (startsWith(line, "set store")) {
        // A record put on the device by the script, not written by the game.
        lastStoreText_ = readWhole(runner_.store().storeFile());
        return;
    }
    if (!runner_.host()) return;
    checkInventory();
    checkStore();
    countFigures();
}

void Session::checkLock() {
    rt::Runtime& runtime = runner_.host()->runtime();
    // Time runs from the first idle locked frame, and an unlock or an active tween clears it.
    // Locked and idle since 2000, input fails the check on the first frame later than 17000.
    if (!runtime.stage().inputLocked() || runtime.tweens().active() > 0) {
        idleLockedSince_.reset();
        return;
    }
    const double now = runner_.nowMs();
    if (!idleLockedSince_) idleLockedSince_ = now;
    if (now - *idleLockedSince_ > kLockedLimitMs) {
        throw Failure("input has been locked for " +
                          std::to_string(static_cast<long>(now - *idleLockedSince_)) +
                          " ms with no tween running",
                      {"expect input.locked == false"});
    }
}

void Session::checkInventory() {
    const auto array = field("Ads.array");
    if (!array || !array->is_array()) throw Failure("Ads.array cannot be read as a list");
    std::bitset<kItemCount + 1> held;
    for (const game::FieldValue& id : *array) {
        const bool isId =
            id.is_number_integer() && id.get<long>() >= 1 && id.get<long>() <= kItemCount;
        // The id test comes first, so held is indexed only with 1 to 66.
        if (!isId || held[id.get<std::size_t>()]) {
            throw Failure("the inventory list holds " + headless::formatValue(*array) +
                          (isId ? ": item " + id.dump() + " twice"
                                : ": " + id.dump() + " is not an item id"));
        }
        held.set(id.get<std::size_t>());
    }
    figures_.mostItems = std::max(figures_.mostItems, array->size());
}

void Session::checkStore() {
    std::string text = readWhole(runner_.store().storeFile());
    if (text == lastStoreText_) return;
    // Empty text is remembered too, so the same record written again after a clear counts as new.
    lastStoreText_ = text;
    if (text.empty()) return;  // cleared
    ++figures_.recordsWritten;

    // The record as the next start will find it.
    std::ofstream(checkFolder_.path() / (headless::gameStoreName() + ".json"), std::ios::binary)
        << text;
    platform::DebugLog quiet(false);
    // The unnamed stream above closes at the end of its statement, so the copy is complete before
    // it is opened here.
    const auto store = platform::KeyValueStore::open(checkFolder_.path(), game::kStoreName, quiet);
    if (auto fault = game::SaveRecord::fault(*store)) {
        throw Failure("the game wrote a record that it refuses: " + *fault +
                          (quiet.lines().empty() ? "" : " (" + quiet.lines().front() + ")"),
                      {"restart", "wait 10000", "expect loadbtn.frame == 2"});
    }
    // Must come before the push below, which moves the text away.
    const game::FieldValue record = game::FieldValue::parse(text);
    const std::string showing = runner_.host()->runtime().root()->currentLabel();
    records_.push_back(
        {figures_.steps, std::move(text), continueScreen(record, showing), record.at("array")});
}

void Session::countFigures() {
    figures_.screens.insert(runner_.host()->runtime().root()->currentLabel());
    const auto open = field("MyVar.downPressed");
    const auto view = field("MyVar.TopCount");
    // TopCount is ignored unless downPressed is true, whatever number it holds.
    if (open && *open == true && view && view->is_number_integer()) {
        figures_.views.insert(view->get<int>());
    }
}

}  // namespace monkey
