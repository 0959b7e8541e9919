/*
 * Moves display properties from their current values to goals, one step per advanceFrame(). to()
 * records each starting value in a track, takes those properties from older tweens of the same
 * target and adds the tween to tweens_, which owns it; advanceFrame() applies the eased progress
 * and runs completions. A null key marks a tween as stopped, taken over or finished.
 */
#include "runtime/tween.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace rt {
namespace {

struct Property {
    double (DisplayObject::*get)() const;
    void (DisplayObject::*set)(double);
    std::optional<double> TweenTo::*to;
};

// Tracks store an index into this table, so a new property needs a row here and a field in
// TweenTo.
const std::array<Property, 6> kProperties = {{
    {&DisplayObject::x, &DisplayObject::setX, &TweenTo::x},
    {&DisplayObject::y, &DisplayObject::setY, &TweenTo::y},
    {&DisplayObject::scaleX, &DisplayObject::setScaleX, &TweenTo::scaleX},
    {&DisplayObject::scaleY, &DisplayObject::setScaleY, &TweenTo::scaleY},
    {&DisplayObject::rotation, &DisplayObject::setRotation, &TweenTo::rotation},
    {&DisplayObject::alpha, &DisplayObject::setAlpha, &TweenTo::alpha},
}};

}  // namespace

struct TweenHandle::State {
    struct Track {
        int property = 0;  // index into the property table
        double from = 0;
        double to = 0;
    };
    Handle<DisplayObject> target;
    const DisplayObject* key = nullptr;  // null once stopped or taken over
    Clock::Ticks duration = 0;
    Clock::Ticks elapsed = 0;
    Ease ease = Ease::QuadOut;
    std::vector<Track> tracks;
    std::function<void()> onComplete;
};

bool TweenHandle::running() const {
    auto state = state_.lock();
    return state && state->key != nullptr;
}

void TweenHandle::stop() {
    if (auto state = state_.lock()) {
        // The tween stays in tweens_ until the next to() or advanceFrame() removes it; the null
        // key keeps it still until then.
        state->key = nullptr;
        state->tracks.clear();
        state->onComplete = nullptr;
    }
}

TweenHandle Tweens::to(const DisplayPtr& target, double seconds, TweenTo values, Ease ease,
                       std::function<void()> onComplete) {
    if (!target) return {};
    auto tween = std::make_shared<Tween>();
    tween->target = target;
    tween->key = target.get();
    // Converts to ticks, 0.5 s being 30000; a negative time becomes 0 and completes at once below.
    tween->duration = std::max<Clock::Ticks>(0, std::llround(seconds * 60000.0));
    tween->ease = ease;
    tween->onComplete = std::move(onComplete);
    for (std::size_t i = 0; i < kProperties.size(); ++i) {
        const auto& goal = values.*(kProperties[i].to);
        if (!goal) continue;
        tween->tracks.push_back(
            {static_cast<int>(i), (target.get()->*kProperties[i].get)(), *goal});
    }
    // The new tween takes its properties over from older tweens of the same target; an older
    // tween left with nothing to move is dropped without completing.
    for (auto& older : tweens_) {
        // A tween given no values has no tracks and is a plain wait, so it is left to run out.
        if (older->key != target.get() || older->tracks.empty()) continue;
        std::erase_if(older->tracks, [&](const Tween::Track& t) {
            return std::any_of(
                tween->tracks.begin(), tween->tracks.end(),
                [&](const Tween::Track& mine) { return mine.property == t.property; });
        });
        if (older->tracks.empty()) older->key = nullptr;
    }
    std::erase_if(tweens_, [](const auto& t) { return t->key == nullptr; });
    // The goals are set and the completion runs before to() returns its empty handle.
    if (tween->duration == 0) {
        apply(*target, *tween, 1.0);
        if (tween->onComplete) tween->onComplete();
        return {};
    }
    TweenHandle handle{tween};
    tweens_.push_back(std::move(tween));
    return handle;
}

void Tweens::apply(DisplayObject& object, const Tween& tween, double eased) {
    for (const Tween::Track& track : tween.tracks) {
        // From 10 to 30 with eased 0.5 sets 10 + 20 * 0.5 = 20.
        const Property& p = kProperties[static_cast<std::size_t>(track.property)];
        (object.*p.set)(track.from + (track.to - track.from) * eased);
    }
}

void Tweens::advanceFrame() {
    // Tweens started by a completion during this frame wait for the next one.
    const auto running = tweens_;
    for (const auto& tween : running) {
        // An earlier completion in this pass may have called to() and dropped this tween.
        if (std::find(tweens_.begin(), tweens_.end(), tween) == tweens_.end()) continue;
        auto target = tween->target.lock();
        if (!target || tween->key == nullptr) {
            std::erase(tweens_, tween);
            continue;
        }
        tween->elapsed += Clock::kTicksPerFrame;
        const double t = std::min(
            1.0, static_cast<double>(tween->elapsed) / static_cast<double>(tween->duration));
        // The last step uses 1.0 in place of the ease curve's value, so the full change is
        // applied.
        apply(*target, *tween, t >= 1.0 ? 1.0 : applyEase(tween->ease, t));
        if (t >= 1.0) {
            // Removed and marked finished before the completion runs, so code in it sees this
            // tween as not running and can start others.
            std::erase(tweens_, tween);
            tween->key = nullptr;
            if (auto done = std::move(tween->onComplete)) done();
        }
    }
}

}  // namespace rt
