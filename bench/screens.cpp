#include "screens.hpp"

#include <cmath>
#include <stdexcept>

#include "game/shell/ads.hpp"
#include "runtime/clip.hpp"

namespace bench {
namespace {

constexpr int kFlightFrames = 70;   // a full fly-in takes 1.1 s
constexpr int kFlyingItem = 1;      // an item that takes the long way in
constexpr int kSplashFrames = 200;  // of its animation, which ends on the menu
constexpr double kDragCentreX = 350, kDragCentreY = 250, kDragRadius = 150;
constexpr int kPageFrames = 32;  // a page of the instructions scrolls in 0.5 s
constexpr int kDoorFrames = 30;  // the door of the close-up opens in 25 frames

}  // namespace

const std::vector<Screen>& screens() {
    static const std::vector<Screen> kScreens = [] {
        std::vector<Screen> list{{"splash", "splash-playing", false, false, kSplashFrames},
                                 {"menu", "menu"}};
        for (int i = 1; i <= 7; ++i) {
            list.push_back({"scene" + std::to_string(i), "scene" + std::to_string(i)});
        }
        list.push_back({"closeup", "scene1-mv1"});
        list.push_back({"flyin", "scene1", true});
        list.push_back({"drag", "scene1", false, true});
        // The first of the three doors of scene 3's box, opened again and again.
        list.push_back({.name = "door",
                        .at = "scene3-mv19",
                        .replayClip = "Clip3.mv19.box1",
                        .replayFrom = "a2",
                        .every = kDoorFrames});
        // The instructions, a page on and back again.
        list.push_back({.name = "pages",
                        .at = "menu",
                        .tapFirst = "play_btn",
                        .taps = {"instMc.Up_Arr", "instMc.Down_Arr"},
                        .every = kPageFrames});
        return list;
    }();
    return kScreens;
}

const Screen& screenNamed(const std::string& name) {
    for (const Screen& s : screens()) {
        if (s.name == name) return s;
    }
    throw std::invalid_argument("no screen " + name);
}

ScreenRun::ScreenRun(const Screen& screen)
    : screen_(screen), session_(std::make_unique<tour::GameSession>(tour::repositoryFolders())) {
    bool reached = false;
    tour::visitEveryScreen(*session_, [&](const std::string& name) {
        reached = name == screen.at;
        return !reached;
    });
    if (!reached) throw std::runtime_error("the tour never reached " + screen.at);
    if (screen.flyIn) startFlight();
    if (screen.drag) startDrag();
    if (!screen.tapFirst.empty()) {
        session_->tap(screen.tapFirst);
        session_->advanceMs(1000);
    }
}

void ScreenRun::act() {
    if (screen_.every == 0 || frames_++ % screen_.every != 0) return;
    if (!screen_.taps.empty()) {
        session_->tap(screen_.taps[nextTap_++ % screen_.taps.size()]);
    }
    if (!screen_.replayClip.empty()) {
        auto clip =
            std::dynamic_pointer_cast<rt::Clip>(runtime().root()->findPath(screen_.replayClip));
        if (!clip) throw std::runtime_error("no clip " + screen_.replayClip);
        clip->gotoAndPlay(screen_.replayFrom);
    }
}

void ScreenRun::startDrag() {
    // An item flown into the bar, pressed where it lies there.
    startFlight();
    runtime().advanceFrames(kFlightFrames);
    const rt::DisplayPtr bar = runtime().root()->findPath("pannals.content");
    if (!bar) throw std::runtime_error("no inventory bar");
    for (const rt::DisplayPtr& item : bar->children()) {
        if (!item->name().starts_with("md") || !item->visible() || item->hiddenByWindow()) continue;
        runtime().stage().press(item->stageBounds().centre());
        runtime().advanceFrames(1);
        return;
    }
    throw std::runtime_error("the bar shows no item to drag");
}

void ScreenRun::startFlight() {
    auto ads = std::dynamic_pointer_cast<game::Ads>(runtime().root());
    if (!ads) throw std::runtime_error("the root clip is not the game's");
    ads->subtakeInv(kFlyingItem);
    flightFrames_ = 0;
}

void ScreenRun::frame() {
    act();
    if (screen_.flyIn && ++flightFrames_ > kFlightFrames) startFlight();
    if (screen_.drag) {
        // Round and round over the scene, 3 units a frame, as a steady hand moves.
        const double turn = ++dragFrames_ * 3.0 / kDragRadius;
        runtime().stage().move({kDragCentreX + kDragRadius * std::cos(turn),
                                kDragCentreY + kDragRadius * std::sin(turn)});
    }
    runtime().advanceFrames(1);
}

}  // namespace bench
