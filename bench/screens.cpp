#include "screens.hpp"

#include <cmath>
#include <stdexcept>

#include "game/shell/ads.hpp"

namespace bench {
namespace {

constexpr int kFlightFrames = 70;   // a full fly-in takes 1.1 s
constexpr int kFlyingItem = 1;      // an item that takes the long way in
constexpr int kSplashFrames = 200;  // of its animation, which ends on the menu
constexpr double kDragCentreX = 350, kDragCentreY = 250, kDragRadius = 150;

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
