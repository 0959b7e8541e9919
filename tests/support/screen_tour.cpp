/*
 * Starts the game on a scripted platform and drives it by virtual time and taps. A session seeds
 * its store, builds the platform on that store and then the game on the platform, and from there
 * time moves on through advanceMs. The tour taps its way from the menu through seven scenes and
 * their close-ups to the pause menu, and hands each screen to the callback, whose false ends the
 * walk.
 */
#include "screen_tour.hpp"

#include <cmath>
#include <stdexcept>

#include "app/headless/game_host.hpp"
#include "app/headless/store_probe.hpp"
#include "app/headless/touch_actions.hpp"
#include "runtime/content_loader.hpp"

namespace tour {
namespace {

constexpr int kScenes = 7;
constexpr double kFrameMs = 1000.0 / 60;
constexpr double kSettleMs = 1000;  // long enough for a screen's opening animation

}  // namespace

GameSession::GameSession(const Folders& folders)
    : GameSession(folders, rt::loadContentFolder(folders.content)) {}

GameSession::GameSession(const Folders& folders, rt::SymbolLibrary content)
    : store_("screen-tour") {
    // The record has to be in the store before the game starts.
    if (!folders.record.empty()) {
        headless::StoreProbe(store_.path(), headless::gameStoreName()).seed(folders.record);
    }
    // The platform is made before the game whose clock it reads, so the callback answers 0 until
    // game_ is set.
    platform_ = std::make_unique<headless::ScriptedPlatform>(
        store_.path(), [this] { return game_ ? game_->runtime().clock().nowMs() : 0.0; });
    game_ = std::make_unique<game::Game>(platform_->services(),
                                         game::GamePaths{folders.content, folders.assets},
                                         std::move(content));
    game_->start();
}

void GameSession::advanceMs(double ms) {
    // Time is rounded to whole frames of a sixtieth of a second: 1000 ms runs 60 frames, while 8
    // ms is 0.48 of a frame and runs none.
    const std::int64_t frames = std::llround(ms / kFrameMs);
    for (std::int64_t i = 0; i < frames; ++i) {
        runtime().advanceFrames(1);
        if (onFrame_) onFrame_();
    }
}

void GameSession::tap(std::string_view path) {
    headless::tap(runtime(), path);
}

void visitEveryScreen(GameSession& session,
                      const std::function<bool(const std::string& screen)>& atScreen) {
    auto settle = [&](const std::string& name) {
        session.advanceMs(kSettleMs);
        return atScreen(name);
    };
    if (!atScreen("splash")) return;
    session.advanceMs(6000);
    if (!atScreen("splash-playing")) return;
    session.advanceMs(2500);  // the title has come to rest
    if (!atScreen("splash-titled")) return;
    session.advanceMs(1500);
    if (!atScreen("menu")) return;
    session.tap("loadbtn");
    for (int scene = 1; scene <= kScenes; ++scene) {
        const std::string name = "scene" + std::to_string(scene);
        if (!settle(name)) return;
        const std::string clip = "Clip" + std::to_string(scene);
        auto views = session.runtime().root()->findPath(clip);
        if (!views) throw std::runtime_error("no " + clip + " on the scene");
        // The names are copied first, because the taps and frames below can change the children
        // being walked.
        std::vector<std::string> viewNames;
        for (const rt::DisplayPtr& child : views->children()) {
            if (child->name().starts_with("mv")) viewNames.push_back(child->name());
        }
        for (const std::string& view : viewNames) {
            session.tap(clip + "." + view);
            if (!settle(name + "-" + view)) return;
            session.tap("Down_btn");
        }
        if (scene < kScenes) session.tap("Right_btn");
    }
    session.advanceMs(kSettleMs);
    session.tap("mute_btn");
    settle("pause");
}

}  // namespace tour
