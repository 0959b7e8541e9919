// Runs a parsed script against the application: owns the scripted platform for the whole
// run, starts, restarts and ends the application, and reports the first failure.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>

#include "app/headless/scenario_host.hpp"
#include "app/headless/script.hpp"
#include "app/headless/scripted_platform.hpp"
#include "app/headless/set_keys.hpp"
#include "app/headless/stage_screenshot.hpp"
#include "app/headless/store_probe.hpp"

namespace headless {

struct RunnerSettings {
    std::filesystem::path storeFolder;  // must exist; the local store lives here
    std::string storeName;              // the name the application opens its store by
    std::filesystem::path logFile;      // empty: the debug log goes to no file
    bool trace = false;                 // print each command as it runs
    ScreenshotFonts fonts;
    StagePictureMaker pictures;          // draws the screenshots
    platform::ServiceSettings services;  // what the application reads as its settings file
};

class ScenarioRunner {
  public:
    ScenarioRunner(RunnerSettings settings, HostFactory factory, const SetKeyTable& setKeys,
                   std::ostream& out, std::ostream& err);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // 0 when every command ran and every check held; 1 at the first failure, reported on
    // `err` as FILE:LINE: why. The last line on `out` is "N passed, F failed".
    int run(const Script& script);

    // One command as run() runs each, starting the application first when it has not started.
    // Throws (ActionError and the like) where run() would report a failure. For tools that
    // drive the application a command at a time and look at it in between.
    void runCommand(const Command& command);
    // Files that commands name (`set store FILE`) are relative to this folder; run() sets it.
    void setScriptFolder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }
    // Called after every step of virtual time (at most one content frame) while the
    // application runs; it may throw to stop the command.
    void setFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    // The running application; null once it has quit (only restart can follow then).
    ScenarioHost* host() const { return host_.get(); }
    const StoreProbe& store() const { return store_; }
    // Virtual time since the script began, over every start of the application.
    double nowMs() const;

  private:
    void execute(const Command& command);
    void exec(const cmd::Set& c);
    void exec(const cmd::Restart& c);
    void exec(const cmd::Deactivate& c);
    void exec(const cmd::Activate& c);
    void exec(const cmd::Back& c);
    void exec(const cmd::Wait& c);
    void exec(const cmd::Frames& c);
    void exec(const cmd::Tap& c);
    void exec(const cmd::Press& c);
    void exec(const cmd::Move& c);
    void exec(const cmd::Release& c);
    void exec(const cmd::Drag& c);
    void exec(const cmd::Expect& c);
    void exec(const cmd::Let& c);
    void exec(const cmd::Screenshot& c);
    void exec(const cmd::Echo& c);
    void exec(const cmd::Service& c);
    void exec(const cmd::Guide& c);

    void start();
    // The process ends: no event reaches the application; its playbacks stop.
    void endProcess();
    void endIfQuit();
    rt::Runtime& runtime();
    // Advances virtual time in steps of at most a frame, so nothing runs after a quit.
    void advance(std::int64_t ticks);
    Value evaluate(const Expr& expr);
    Value resolve(const ValueExpr& value) const;

    RunnerSettings settings_;
    HostFactory factory_;
    const SetKeyTable& setKeys_;
    std::ostream& out_;
    std::ostream& err_;
    std::filesystem::path scriptFolder_;

    ScriptedPlatform platform_;
    StoreProbe store_;
    std::unique_ptr<ScenarioHost> host_;  // after platform_: it goes first
    bool started_ = false;
    bool quit_ = false;
    double endedMs_ = 0;  // virtual time of the application runs that ended
    int passed_ = 0;
    std::map<std::string, Value, std::less<>> names_;
    StageCamera camera_;
    std::function<void()> frameObserver_;
};

}  // namespace headless
