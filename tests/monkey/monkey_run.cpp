#include "monkey_run.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/headless/game_host.hpp"
#include "app/headless/scenario_runner.hpp"
#include "app/headless/scenario_set_keys.hpp"
#include "app/headless/script_parser.hpp"
#include "app/headless/store_probe.hpp"
#include "session.hpp"
#include "step_picker.hpp"

namespace monkey {
namespace {

// What decides where Continue leads a record: the screen, the open view, the inventory and
// whether the game is won. Each such place is taken through Continue once a run; every record
// is checked for damage as it is written.
constexpr std::string_view kPlaceKeys[] = {"lastFrame", "downPressed", "TopCount",
                                           "cframe",    "KeyHitArr",   "array"};

// The lines of a run as a scenario script, each on the device before it runs, so a crash
// leaves every line up to the one that crashed.
class Journal {
  public:
    Journal(std::filesystem::path file, std::string header)
        : file_(std::move(file)), header_(std::move(header)), out_(file_) {
        out_ << header_ << std::flush;
    }
    void add(const std::string& line) {
        lines_.push_back(line);
        out_ << line << '\n' << std::flush;
    }
    void note(const std::string& comment) {
        header_ += "# " + comment + "\n";
        out_ << "# " << comment << '\n' << std::flush;
    }
    // Rewrites the file as the first `count` lines, then `more` after a comment.
    void keep(std::size_t count, const std::string& comment, const std::vector<std::string>& more) {
        out_.close();
        std::ofstream out(file_, std::ios::trunc);
        out << header_;
        for (std::size_t i = 0; i < count && i < lines_.size(); ++i) out << lines_[i] << '\n';
        out << "# " << comment << '\n';
        for (const std::string& line : more) out << line << '\n';
    }
    void discard() {
        out_.close();
        std::filesystem::remove(file_);
    }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    std::string header_;
    std::ofstream out_;
    std::vector<std::string> lines_;
};

// The progress a record holds: everything but the clock and the score, which every save moves
// on, and where the player stands, which the guide of the run's end starts from anyway.
std::string progressOf(const WrittenRecord& written) {
    game::FieldValue record = game::FieldValue::parse(written.text);
    for (const char* key :
         {"timerunss", "score", "min", "sec", "lastFrame", "cframe", "downPressed", "TopCount"}) {
        record.erase(key);
    }
    return record.dump();
}

std::string placeOf(const WrittenRecord& written) {
    const game::FieldValue record = game::FieldValue::parse(written.text);
    std::string place = written.screen;
    for (std::string_view key : kPlaceKeys) place += " " + record.at(std::string(key)).dump();
    return place;
}

// The lines that end a run: the player comes back to the game (started, in the foreground, the
// network up) and follows the guide from wherever the game stands to the end screen.
std::vector<std::string> guideLines(const Session& session) {
    std::vector<std::string> lines;
    if (session.quit()) {
        lines.push_back("restart");
    } else if (session.inBackground()) {
        lines.push_back("activate");
    }
    lines.push_back("set network up");
    lines.push_back("guide");
    lines.push_back("expect root.label == \"finalpages\"");
    return lines;
}

// Lines that follow the guide to the end screen once a record has been continued.
const std::vector<std::string> kGuideToTheEnd = {"guide", "expect root.label == \"finalpages\""};

// Continue in a new process on the record alone, then (when `guided`) the guide to the end
// screen: nothing when both lead where they should.
std::optional<std::string> continueFailure(const WrittenRecord& record, const Settings& settings,
                                           bool guided) {
    platform::TempFolder folder("monkey-continue-");
    std::ofstream(folder.path() / "record.json", std::ios::binary) << record.text;
    std::string text = "set store record.json\n";
    for (const std::string& line : continueLines(record)) text += line + "\n";
    if (guided) {
        for (const std::string& line : kGuideToTheEnd) text += line + "\n";
    }
    const headless::SetKeyTable setKeys = headless::scenarioSetKeys();
    const headless::Script script =
        headless::parseScript(text, (folder.path() / "continue.scn").string(), setKeys);
    platform::TempFolder store("monkey-store-");
    std::ostringstream out, err;
    headless::ScenarioRunner runner(runnerSettings(store.path(), settings),
                                    headless::gameHostFactory(settings.paths), setKeys, out, err);
    if (runner.run(script) == 0) return std::nullopt;
    return "Continue on a record the game wrote: " + err.str();
}

// How a run begins: on a new device, on a saved record, or with the actions of a scenario
// script (its checks left out), so that the random steps start deep in the game.
struct Opening {
    std::vector<std::string> lines;
    std::optional<std::filesystem::path> record;  // copied beside the run's script
    bool guided = true;                           // its state is one play can reach
};

bool unguided(const Settings& settings, const std::filesystem::path& record) {
    std::error_code ignored;
    return settings.unguided.contains(std::filesystem::weakly_canonical(record, ignored));
}

// The record as the store holds it, with a fixture's base record merged in, at `copy`.
void copyRecord(const std::filesystem::path& record, const std::filesystem::path& copy) {
    platform::TempFolder folder("monkey-record-");
    const headless::StoreProbe probe(folder.path(), headless::gameStoreName());
    probe.seed(record);
    std::filesystem::copy_file(probe.storeFile(), copy,
                               std::filesystem::copy_options::overwrite_existing);
}

// The lines of a script that act on the game; `set store` names a copy of its record.
std::vector<std::string> actionsOf(const std::filesystem::path& script,
                                   const std::filesystem::path& recordCopy,
                                   std::optional<std::filesystem::path>& copied,
                                   const Settings& settings, bool& guided) {
    static constexpr std::string_view kLeftOut[] = {"expect", "let", "screenshot", "echo"};
    std::vector<std::string> lines;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line);) {
        const std::string code = line.substr(0, line.find('#'));
        std::istringstream words(code);
        std::string command, key, value;
        words >> command >> key >> value;
        if (command.empty() ||
            std::find(std::begin(kLeftOut), std::end(kLeftOut), command) != std::end(kLeftOut)) {
            continue;
        }
        if (command == "set" && key == "store") {
            copyRecord(script.parent_path() / value, recordCopy);
            copied = recordCopy;
            guided = !unguided(settings, script.parent_path() / value);
            line = "set store " + recordCopy.filename().string();
        }
        lines.push_back(line);
    }
    return lines;
}

Opening pickOpening(StepPicker& picker, const Settings& settings, const std::string& name,
                    Journal& journal) {
    Opening opening;
    const std::filesystem::path recordCopy = settings.outFolder / (name + ".json");
    if (!settings.openings.empty() && picker.chance(40)) {
        const auto& script = settings.openings[picker.pick(settings.openings.size())];
        journal.note("Opened with the actions of " + script.string() + ".");
        opening.lines = actionsOf(script, recordCopy, opening.record, settings, opening.guided);
    } else if (!settings.records.empty() && picker.chance(50)) {
        const auto& record = settings.records[picker.pick(settings.records.size())];
        journal.note("Started on " + record.string() + ".");
        copyRecord(record, recordCopy);
        opening.record = recordCopy;
        opening.guided = !unguided(settings, record);
        opening.lines = {"set store " + recordCopy.filename().string()};
    }
    return opening;
}

}  // namespace

void Figures::add(const Figures& other) {
    steps += other.steps;
    touches += other.touches;
    restarts += other.restarts;
    recordsWritten += other.recordsWritten;
    recordsContinued += other.recordsContinued;
    runsGuided += other.runsGuided;
    recordsGuided += other.recordsGuided;
    virtualMs += other.virtualMs;
    mostItems = std::max(mostItems, other.mostItems);
    screens.insert(other.screens.begin(), other.screens.end());
    views.insert(other.views.begin(), other.views.end());
}

Result run(std::uint64_t seed, const Settings& settings) {
    const std::string name = "seed-" + std::to_string(seed);
    StepPicker picker(seed);
    Journal journal(settings.outFolder / (name + ".scn"),
                    "# The random player, seed " + std::to_string(seed) + ".\n");
    const Opening opening = pickOpening(picker, settings, name, journal);

    Result result;
    std::vector<WrittenRecord> records;
    std::vector<std::string> proof;
    {
        Session session(settings, settings.outFolder);
        try {
            for (const std::string& line : opening.lines) {
                journal.add(line);
                session.step(line);
            }
            while (session.figures().touches < settings.touches) {
                const std::string line = picker.next(session);
                journal.add(line);
                session.step(line);
            }
            if (opening.guided) {
                for (const std::string& line : guideLines(session)) {
                    journal.add(line);
                    session.step(line);
                }
                ++session.figures().runsGuided;
            }
        } catch (const Failure& f) {
            result.passed = false;
            result.failure = f.what();
            proof = f.proof();
        }
        result.figures = session.figures();
        records = session.records();
    }
    std::size_t keepLines = static_cast<std::size_t>(result.figures.steps);

    // Every record the run wrote must take Continue where the game was, and the guide from
    // there to the end screen. Each place is continued once, each distinct state guided once.
    if (result.passed) {
        std::set<std::string> continued;
        std::set<std::string> guided;
        for (const WrittenRecord& record : records) {
            const bool newPlace = continued.insert(placeOf(record)).second;
            const bool guide = opening.guided && guided.insert(progressOf(record)).second;
            if (!newPlace && !guide) continue;
            result.figures.recordsContinued += newPlace ? 1 : 0;
            result.figures.recordsGuided += guide ? 1 : 0;
            if (auto why = continueFailure(record, settings, guide)) {
                result.passed = false;
                result.failure = *why;
                keepLines = static_cast<std::size_t>(record.step);
                proof = continueLines(record);
                proof.insert(proof.begin(), "restart");
                if (guide) proof.insert(proof.end(), kGuideToTheEnd.begin(), kGuideToTheEnd.end());
                break;
            }
        }
    }

    if (result.passed) {
        journal.discard();
        if (opening.record) std::filesystem::remove(*opening.record);
        return result;
    }
    journal.keep(keepLines, "fails: " + result.failure, proof);
    result.script = journal.file();
    result.reproduced = !replay(result.script, settings).passed;
    return result;
}

Result replay(const std::filesystem::path& script, const Settings& settings) {
    std::ifstream in(script);
    Result result;
    Session session(settings, script.parent_path());
    std::string line;
    try {
        while (std::getline(in, line)) {
            const std::size_t start = line.find_first_not_of(' ');
            if (start == std::string::npos || line[start] == '#') continue;
            session.step(line.substr(start));
        }
    } catch (const Failure& f) {
        result.passed = false;
        result.failure = f.what();
    }
    result.figures = session.figures();
    return result;
}

}  // namespace monkey
