/*
 * Carries out script commands one at a time against an application hosted on the scripted
 * platform. run() hands each command to runCommand(), which starts the application when needed;
 * execute() then refuses what a quit rules out, calls the matching exec() and looks for a new
 * quit. A null host_ means no application is running, so code that may have ended it must test
 * host_ again before using it. Failures travel as exceptions up to run(), which turns them into a
 * message and an exit code.
 */
#include "app/headless/scenario_runner.hpp"

#include <algorithm>
#include <ostream>

#include "app/headless/action_error.hpp"
#include "app/headless/expr_eval.hpp"
#include "app/headless/set_context.hpp"
#include "app/headless/touch_actions.hpp"
#include "runtime/content_loader.hpp"

namespace headless {
namespace {

// Commands that still make sense once the application has quit.
bool runsAfterQuit(const Action& action) {
    if (std::holds_alternative<cmd::Restart>(action) || std::holds_alternative<cmd::Set>(action) ||
        std::holds_alternative<cmd::Echo>(action)) {
        return true;
    }
    // A check is judged by what it reads: a stored value can still be read with the host gone, an
    // object's label cannot.
    if (const auto* expect = std::get_if<cmd::Expect>(&action)) {
        return !readsApplication(expect->expr);
    }
    if (const auto* let = std::get_if<cmd::Let>(&action)) return !readsApplication(let->expr);
    return false;
}

}  // namespace

// Members initialise in declaration order, settings_ first, so the later ones read settings_ and
// not the moved-from parameter. The clock lambda reads host_ and endedMs_, which are initialised
// after platform_, so it may be called only once construction is past them. The key table and both
// streams are held by reference and must outlive the runner.
ScenarioRunner::ScenarioRunner(RunnerSettings settings, HostFactory factory,
                               const SetKeyTable& setKeys, std::ostream& out, std::ostream& err)
    : settings_(std::move(settings)),
      factory_(std::move(factory)),
      setKeys_(setKeys),
      out_(out),
      err_(err),
      platform_(
          settings_.storeFolder, [this] { return nowMs(); }, settings_.services),
      store_(settings_.storeFolder, settings_.storeName),
      camera_(settings_.fonts, settings_.pictures) {
    if (settings_.trace) platform_.log().setEchoToStderr(true);
    if (!settings_.logFile.empty() && !platform_.log().openFile(settings_.logFile)) {
        err_ << "cannot open the log file " << settings_.logFile.string() << '\n';
    }
}

ScenarioRunner::~ScenarioRunner() = default;

int ScenarioRunner::run(const Script& script) {
    setScriptFolder(std::filesystem::path(script.file).parent_path());
    // Stays 0 until a command is reached; a failure of the final start() is reported at the last
    // command's line.
    int line = 0;
    try {
        for (const Command& command : script.commands) {
            line = command.line;
            // Flushed, so the lines keep their place among the log lines on stderr.
            if (settings_.trace) {
                out_ << script.file << ':' << line << ": " << command.source << std::endl;
            }
            runCommand(command);
        }
        // A script of only `set` lines still starts the application once.
        if (!started_) start();
    } catch (const rt::ContentError& e) {
        // Faulty content is a faulty input, as a script that cannot be parsed is.
        out_.flush();
        err_ << script.file << ':' << line << ": the content cannot be loaded: " << e.what()
             << std::endl;
        // This ending prints no passed/failed line, unlike the other two.
        return 2;
    } catch (const std::exception& e) {
        out_.flush();
        err_ << script.file << ':' << line << ": " << e.what() << std::endl;
        out_ << passed_ << " passed, 1 failed" << std::endl;
        return 1;
    }
    out_ << passed_ << " passed, 0 failed" << std::endl;
    return 0;
}

// Leading `set` lines run before the application exists, so it starts with their effects in place.
// Any other command starts it first, even `restart`, which as a first command therefore launches
// twice.
void ScenarioRunner::runCommand(const Command& command) {
    if (!started_ && !std::holds_alternative<cmd::Set>(command.action)) start();
    execute(command);
}

void ScenarioRunner::execute(const Command& command) {
    if (quit_ && !runsAfterQuit(command.action)) {
        throw ActionError(
            "the application has quit; only restart and the store, log, sounds "
            "and opened checks can follow");
    }
    // Each alternative of Action needs an exec() overload, or this does not compile. The quit
    // check comes after the call has returned, so the host is not destroyed while a handler still
    // uses it.
    std::visit([this](const auto& c) { exec(c); }, command.action);
    endIfQuit();
}

void ScenarioRunner::start() {
    // Set before the factory runs, so a failed start is not tried again by the next runCommand();
    // only `restart` does that.
    started_ = true;
    quit_ = false;
    try {
        host_ = factory_(platform_.services());
    } catch (const rt::ContentError&) {
        host_.reset();
        platform_.newProcess();
        throw;
    } catch (const std::exception& e) {
        host_.reset();
        platform_.newProcess();  // nothing half-built may keep a handler
        throw ActionError(std::string("the application failed to start: ") + e.what());
    }
    if (!host_) throw ActionError("the application failed to start");
    // Every launch is announced to the application (the rating prompt counts launches).
    platform_.app().sendInvoke({});
    // The launch event itself may have made the application ask to quit.
    endIfQuit();
}

// The host's clock must be read before the host is destroyed. If one launch ends at 1200 ms and
// the next has run 300 ms, nowMs() gives 1500, so script time does not fall back at a restart.
void ScenarioRunner::endProcess() {
    if (host_) endedMs_ += host_->runtime().clock().nowMs();
    host_.reset();
    platform_.sound().stopAll();
    platform_.newProcess();
}

// Does nothing without a host, so it can be called again after a quit was already handled.
void ScenarioRunner::endIfQuit() {
    if (!host_ || !platform_.app().quitRequested()) return;
    endProcess();
    quit_ = true;
}

// Some handlers call this and ignore the result, just to fail when no application is running.
rt::Runtime& ScenarioRunner::runtime() {
    if (!host_) throw ActionError("the application has quit");
    return host_->runtime();
}

void ScenarioRunner::advance(std::int64_t ticks) {
    // host_ is tested every round because endIfQuit() may have destroyed it; the ticks left over
    // are then dropped. A wait of 2.5 frames takes steps of 1, 1 and 0.5 frames.
    while (ticks > 0 && host_) {
        const std::int64_t step = std::min(ticks, rt::Clock::kTicksPerFrame);
        host_->runtime().advance(step);
        ticks -= step;
        endIfQuit();
        if (host_ && frameObserver_) frameObserver_();
    }
}

double ScenarioRunner::nowMs() const {
    return endedMs_ + (host_ ? host_->runtime().clock().nowMs() : 0.0);
}

Value ScenarioRunner::evaluate(const Expr& expr) {
    // The headless:: prefix is needed because the member of the same name hides the free function.
    // The host pointer is null after a quit, when execute() lets through only checks that do not
    // need it.
    return headless::evaluate(expr, Probes{host_.get(),
                                           platform_.log(),
                                           platform_.sound(),
                                           platform_.browser().opened(),
                                           store_,
                                           {&platform_.ads(), &platform_.video()}});
}

// Variables get their value when the line runs, not when it is parsed: with n holding 3, `[1, $n]`
// becomes [1, 3].
Value ScenarioRunner::resolve(const ValueExpr& value) const {
    switch (value.kind) {
        case ValueExpr::Kind::Literal:
            return value.literal;
        case ValueExpr::Kind::Variable: {
            const auto it = names_.find(value.variable);
            if (it == names_.end()) throw ActionError("$" + value.variable + " has no value");
            return it->second;
        }
        case ValueExpr::Kind::List: {
            Value list = Value::array();
            for (const ValueExpr& item : value.items) list.push_back(resolve(item));
            return list;
        }
    }
    return {};
}

void ScenarioRunner::exec(const cmd::Set& c) {
    const SetKeyTable::Key* key = setKeys_.find(c.key);
    if (!key) throw ActionError("unknown set key '" + c.key + "'");
    SetContext context{platform_, store_, scriptFolder_, started_};
    // The value's check is the parser's job and is not repeated here. A key without an apply
    // function is accepted and has no effect.
    if (key->apply) key->apply(context, c.value);
}

// Also works after a quit: with no host, endProcess() adds no time, and start() clears quit_.
void ScenarioRunner::exec(const cmd::Restart&) {
    endProcess();
    start();
}

void ScenarioRunner::exec(const cmd::Deactivate&) {
    runtime();
    platform_.app().sendDeactivate();
}

void ScenarioRunner::exec(const cmd::Activate&) {
    runtime();
    platform_.app().sendActivate();
    endIfQuit();
    // The stage event is sent only if the application did not quit on the first one.
    if (host_) platform_.app().sendStageActivate();
}

void ScenarioRunner::exec(const cmd::Back&) {
    runtime();
    // The key goes first because the application may answer it by quitting; only one that stays is
    // then deactivated.
    platform_.app().sendKey(platform::Key::Back);
    endIfQuit();
    if (host_) platform_.app().sendDeactivate();
}

void ScenarioRunner::exec(const cmd::Wait& c) {
    runtime();
    advance(rt::Clock::fromMs(c.ms));
}

void ScenarioRunner::exec(const cmd::Frames& c) {
    runtime();
    // kTicksPerFrame is 64 bits wide, so the product is not computed in int.
    advance(rt::Clock::kTicksPerFrame * c.count);
}

// This and the next four handlers leave a quit caused by the touch to execute(), so the runtime
// reference stays valid for the whole call.
void ScenarioRunner::exec(const cmd::Tap& c) {
    tap(runtime(), c.path);
}
void ScenarioRunner::exec(const cmd::Press& c) {
    press(runtime(), c.target);
}
void ScenarioRunner::exec(const cmd::Move& c) {
    move(runtime(), c.target);
}
void ScenarioRunner::exec(const cmd::Release& c) {
    release(runtime(), c.at);
}
void ScenarioRunner::exec(const cmd::Drag& c) {
    drag(runtime(), c.item, c.path);
}

void ScenarioRunner::exec(const cmd::Expect& c) {
    const Value found = evaluate(c.expr);
    const Value expected = resolve(c.value);
    if (!holds(found, c.op, expected)) {
        throw ActionError("expected " + c.expr.source + " " + std::string(opText(c.op)) + " " +
                          formatValue(expected) + ", found " + formatValue(found));
    }
    ++passed_;
}

void ScenarioRunner::exec(const cmd::Let& c) {
    // A repeated `let` replaces the earlier value for the lines that follow.
    names_[c.name] = evaluate(c.expr);
}

void ScenarioRunner::exec(const cmd::Screenshot& c) {
    const std::filesystem::path file(c.file);
    std::error_code ignored;
    // A relative file goes by the working directory, not the script folder as in `set store`. A
    // folder that cannot be made does not throw here; the save is attempted anyway.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    camera_.save(runtime(), file);
}

void ScenarioRunner::exec(const cmd::Service& c) {
    runtime();
    runServiceAction(platform_, c.action);
}

void ScenarioRunner::exec(const cmd::Guide& c) {
    runtime();
    // Time advances as for `wait`, but a quit stops the guide before the application goes, so
    // the host is never destroyed under its own call.
    const auto wait = [this](double ms) {
        for (std::int64_t ticks = rt::Clock::fromMs(ms); ticks > 0;) {
            const std::int64_t step = std::min(ticks, rt::Clock::kTicksPerFrame);
            host_->runtime().advance(step);
            ticks -= step;
            if (platform_.app().quitRequested()) {
                throw ActionError("the application quit while following the guide");
            }
            if (frameObserver_) frameObserver_();
        }
    };
    try {
        host_->followGuide(wait, c.steps);
    } catch (...) {
        // An exception skips the quit check in execute(), so it is made here, once followGuide()
        // has unwound and the host can be destroyed.
        endIfQuit();
        throw;
    }
}

void ScenarioRunner::exec(const cmd::Echo& c) {
    out_ << c.text << std::endl;
}

}  // namespace headless
