// Taking an item: it enters the list at the front and its picture flies into the bar.
#include <algorithm>
#include <array>

#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"
#include "runtime/sequence.hpp"

namespace game {
namespace {

constexpr rt::Point kZoomPoint{400, 250};   // where the full fly-in shows the item large
constexpr rt::Point kShortStart{600, 150};  // where a returning tool appears
constexpr rt::Point kBarEntry{746, 86};     // where every fly-in ends: slot nn0
constexpr double kTakenItemY = 74.2;        // in the bar's content coordinates
constexpr double kParkedX = -500;

// The items that fly in by the short path: a tool coming back after a use, and the bucket at
// its hand-over by the door that hid it.
struct ShortFlyIn {
    int id;
    bool (*holds)(const MyVar&);
};
const std::array<ShortFlyIn, 8> kShortFlyIns = {{
    {12, [](const MyVar& s) { return s.stone1Num == 1 && s.StoneHitArr.any(4); }},
    {15, [](const MyVar& s) { return s.glass1Num == 1 && s.GlassHitArr.any(3); }},
    {16, [](const MyVar& s) { return s.HacksawPieceTakeArr.is(1) && s.HacksawPieceHitArr.any(3); }},
    {24, [](const MyVar& s) { return s.SickleTakeArr.is(2) && s.SickleHitArr.any(2); }},
    {31, [](const MyVar& s) { return !s.BucketTakeArr.is(1); }},
    {34, [](const MyVar& s) { return s.PetrolcanTakeArr.is(3) && s.PetrolcanHitArr.any(2); }},
    {42, [](const MyVar& s) { return s.HammerTakeArr.is(3) && s.HammerHitArr.any(3); }},
    {20, [](const MyVar& s) { return s.RopeTakeArr.is(1) && s.RopeHitArr.any(2); }},
}};

bool shortFlyIn(const MyVar& state, int id) {
    const auto row = std::find_if(kShortFlyIns.begin(), kShortFlyIns.end(),
                                  [id](const ShortFlyIn& r) { return r.id == id; });
    return row != kShortFlyIns.end() && row->holds(state);
}

}  // namespace

void Ads::subtakeInv(int id) {
    playSound("Button");
    // The list holds an id once: taking one that is already held brings it to the front.
    std::erase(array, id);
    array.push_back(id);
    std::rotate(array.rbegin(), array.rbegin() + 1, array.rend());
    if (auto item = findPath("pannals.content.md" + std::to_string(id))) item->setY(kTakenItemY);
    auto proxy = childByName("called");
    if (!proxy) return;
    if (auto pictures = std::dynamic_pointer_cast<rt::Clip>(proxy)) pictures->gotoAndStop(id);
    proxy->setAlpha(1);
    DisabledFunc();
    const bool isShort = shortFlyIn(state_, id);
    if (id == 31 && isShort) state_.BucketTakeArr.set(1);
    rt::Sequence flight(proxy);
    if (isShort) {
        proxy->setPosition(kShortStart.x, kShortStart.y);
        flight.tween(0.3, {.x = kBarEntry.x, .y = kBarEntry.y});
    } else {
        const rt::Point tapped = runtime().stage().pointer();
        proxy->setPosition(tapped.x, tapped.y);
        flight.tween(0.5, {.x = kZoomPoint.x, .y = kZoomPoint.y, .scaleX = 2, .scaleY = 2})
            .call([this, proxy] { zoomfun1(proxy); })
            .tween(0.3, {.scaleX = 1, .scaleY = 1})
            .call([this, proxy] { zoomfun2(proxy); })
            .tween(0.3, {.x = kBarEntry.x, .y = kBarEntry.y}, rt::Ease::SineIn);
    }
    flight.call([this, proxy] { forloop2(proxy); }).start();
}

// The enlarged picture shrinks back in place.
void Ads::zoomfun1(const rt::DisplayPtr&) {
    DisabledFunc();
}

// The picture heads for the bar.
void Ads::zoomfun2(const rt::DisplayPtr&) {
    DisabledFunc();
}

void Ads::forloop2(const rt::DisplayPtr& proxy) {
    DisabledFunc();
    proxy->setX(kParkedX);
    funloop();
    barView_.showFirst(static_cast<int>(array.size()));
}

void Ads::funloop() {
    auto content = findPath("pannals.content");
    if (content) {
        for (std::size_t k = 0; k < array.size(); ++k) {
            auto item = content->child<rt::Clip>("md" + std::to_string(array[k]));
            auto slot = content->childByName("nn" + std::to_string(k));
            if (!item || !slot) continue;
            item->setPosition(slot->x(), slot->y());
            item->gotoAndStop(1);
            item->setVisible(true);
            item->setAlpha(1);
        }
    }
    EnabledFunc();
}

}  // namespace game
