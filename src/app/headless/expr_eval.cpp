#include "app/headless/expr_eval.hpp"

#include <algorithm>

#include "app/headless/action_error.hpp"
#include "app/headless/display_probe.hpp"

namespace headless {
namespace {

ScenarioHost& running(const Probes& probes) {
    if (!probes.host) throw ActionError("the application has quit");
    return *probes.host;
}

// A Field expression gives the whole value, a FieldElement one entry of it. An unknown name, a
// value that is not a list and an element out of range each throw their own ActionError.
Value field(const Expr& expr, const Probes& probes) {
    std::optional<Value> value = running(probes).field(expr.name);
    if (!value) throw ActionError("there is no field " + expr.name);
    if (expr.kind == Expr::Kind::Field) return std::move(*value);
    if (!value->is_array()) throw ActionError(expr.name + " is not a list");
    // With 3 elements, 0 to 2 pass and 3 throws. The cast makes a negative element a huge number,
    // so it is refused here too.
    if (static_cast<std::size_t>(expr.element) >= value->size()) {
        throw ActionError(expr.source + " is past the end of " + expr.name + " (" +
                          std::to_string(value->size()) + " elements)");
    }
    return (*value)[static_cast<std::size_t>(expr.element)];
}

// Counts addresses, not occurrences: one holding the text twice adds 1. An empty text is found in
// every address, so it gives the number opened.
int openedContaining(const Probes& probes, const std::string& text) {
    return static_cast<int>(
        std::count_if(probes.opened.begin(), probes.opened.end(),
                      [&](const auto& url) { return url.find(text) != std::string::npos; }));
}

// A host that has quit and a bar that is not there now are separate errors, the quit being checked
// first.
ScenarioHost::BarWindow inventoryBar(const Probes& probes) {
    const std::optional<ScenarioHost::BarWindow> bar = running(probes).inventoryBar();
    if (!bar) throw ActionError("there is no inventory bar now");
    return *bar;
}

}  // namespace

bool readsApplication(const Expr& expr) {
    switch (expr.kind) {
        case Expr::Kind::StoreEmpty:
        case Expr::Kind::StoreKey:
        case Expr::Kind::SoundStarts:
        case Expr::Kind::SoundsPlaying:
        case Expr::Kind::LogCount:
        case Expr::Kind::OpenedCount:
        case Expr::Kind::OpenedLast:
        case Expr::Kind::AdsBanner:
        case Expr::Kind::AdsInterstitial:
        case Expr::Kind::AdsRequests:
        case Expr::Kind::VideoShowing:
        case Expr::Kind::VideoRequests:
            return false;
        // A kind not listed above counts as needing the application, so a new one that can be read
        // after a quit has to be added to the list.
        default:
            return true;
    }
}

Value evaluate(const Expr& expr, const Probes& probes) {
    const platform::SimulatedAdService* ads = probes.standIns.ads;
    const platform::SimulatedVideoService* video = probes.standIns.video;
    switch (expr.kind) {
        case Expr::Kind::Object:
            return objectProperty(running(probes).runtime(), expr);
        case Expr::Kind::InputLocked:
            return running(probes).runtime().stage().inputLocked();
        case Expr::Kind::PointerVisible:
            return running(probes).runtime().stage().pointerVisible();
        case Expr::Kind::StoreEmpty:
            return probes.store.empty();
        case Expr::Kind::StoreKey:
            // A key that is not in the store reads as a default Value instead of throwing, unlike
            // an unknown field.
            return probes.store.value(expr.name).value_or(Value());
        case Expr::Kind::SoundStarts:
            return probes.sound.startedCount(expr.name);
        case Expr::Kind::SoundsPlaying:
            return probes.sound.playingCount();
        case Expr::Kind::LogCount:
            return probes.log.countContaining(expr.name);
        case Expr::Kind::OpenedCount:
            return openedContaining(probes, expr.name);
        case Expr::Kind::OpenedLast: {
            // Gives an empty string while nothing has been opened, as back() may not be called on
            // an empty list.
            return probes.opened.empty() ? std::string() : probes.opened.back();
        }
        case Expr::Kind::Field:
        case Expr::Kind::FieldElement:
            return field(expr, probes);
        case Expr::Kind::AdsBanner:
            return ads && ads->bannerShowing();
        case Expr::Kind::AdsInterstitial:
            return std::string(platform::interstitialStateName(
                ads ? ads->interstitial() : platform::SimulatedAdService::Interstitial::None));
        case Expr::Kind::AdsRequests:
            return ads ? ads->requests() : 0;
        case Expr::Kind::VideoShowing:
            return video && video->showing();
        case Expr::Kind::VideoRequests:
            return video ? video->requests() : 0;
        case Expr::Kind::BarFirst:
            return inventoryBar(probes).first;
        case Expr::Kind::BarShown:
            return inventoryBar(probes).shown;
        case Expr::Kind::GuideNext:
            return running(probes).guideNext();
        case Expr::Kind::GuideRemaining:
            return running(probes).guideRemaining();
    }
    // Reached only by a kind that has no case above.
    throw ActionError(expr.source + " cannot be read");
}

}  // namespace headless
