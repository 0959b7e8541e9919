/*
 * Plays the ad service's part with no real ads: a load is counted, then answered through the
 * service clock, and callbacks report the outcome. An interstitial goes from None through Loading
 * and Ready to Showing and back. Delayed answers hold `this`, so the service must outlive them,
 * and carry the generation they were asked in. With no clock bound no answer comes, and an
 * interstitial stays Loading until reset().
 */
#include "platform/simulated_extensions.hpp"

namespace platform {

const char* interstitialStateName(SimulatedAdService::Interstitial state) {
    switch (state) {
        case SimulatedAdService::Interstitial::None:
            return "none";
        case SimulatedAdService::Interstitial::Loading:
            return "loading";
        case SimulatedAdService::Interstitial::Ready:
            return "ready";
        case SimulatedAdService::Interstitial::Showing:
            return "showing";
    }
    return "none";
}

void SimulatedAdService::initialize(std::string_view bannerAdUnit) {
    if (supported_) bannerUnit_ = bannerAdUnit;
}

std::string SimulatedAdService::version() const {
    return supported_ ? "1.0 (stand-in)" : "";
}

void SimulatedAdService::showSmartBanner(BannerHorizontal horizontal, BannerVertical) {
    if (!supported_) return;
    ++requests_;
    // Every request is answered; a banner removed meanwhile does not come back with it.
    clock_.after(kStandInAnswerMs, [this, horizontal, generation = bannerGeneration_] {
        // Read when the answer runs, so a setFill() after the request still decides it.
        if (!fill_) {
            if (onFailedToReceive) onFailedToReceive("No fill (stand-in)", false);
            return;
        }
        // Shown at generation 0 and destroyed since (now 1), the banner stays away, yet onReceived
        // still reports the load.
        if (generation == bannerGeneration_) banner_ = horizontal;
        if (onReceived) onReceived(false, "800x50");
    });
}

void SimulatedAdService::destroyBanner() {
    if (!supported_) return;
    banner_.reset();
    ++bannerGeneration_;
}

bool SimulatedAdService::loadInterstitial(std::string_view, bool showWhenLoaded) {
    // Unsupported: nothing is loaded, and nothing refuses the load either.
    if (!supported_) return true;
    ++requests_;  // asked for, also when refused
    if (interstitial_ == Interstitial::Loading || interstitial_ == Interstitial::Showing) {
        return false;
    }
    // A ready interstitial is given up here, before its replacement has arrived.
    interstitial_ = Interstitial::Loading;
    const std::uint64_t generation = ++interstitialGeneration_;
    clock_.after(kStandInAnswerMs, [this, showWhenLoaded, generation] {
        // Only reset() can make this answer stale, as a second load is refused while one is under
        // way.
        if (generation != interstitialGeneration_) return;
        if (!fill_) {
            interstitial_ = Interstitial::None;
            if (onFailedToReceive) onFailedToReceive("No fill (stand-in)", true);
            return;
        }
        interstitial_ = Interstitial::Ready;
        if (onReceived) onReceived(true, "800x500");
        // The onReceived handler may already have shown the interstitial or reset the service,
        // hence the second look at the state.
        if (showWhenLoaded && interstitial_ == Interstitial::Ready) present();
    });
    return true;
}

void SimulatedAdService::showPendingInterstitial() {
    if (supported_ && interstitial_ == Interstitial::Ready) present();
}

void SimulatedAdService::present() {
    interstitial_ = Interstitial::Showing;
    if (onScreenPresented) onScreenPresented();
}

void SimulatedAdService::dismiss() {
    if (interstitial_ != Interstitial::Showing) return;
    // Set before the callback, so its handler can load the next interstitial without being
    // refused.
    interstitial_ = Interstitial::None;
    if (onScreenDismissed) onScreenDismissed();
}

void SimulatedAdService::leave() {
    if (supported_ && onLeaveApplication) onLeaveApplication();
}

void SimulatedAdService::reset() {
    banner_.reset();
    interstitial_ = Interstitial::None;
    ++bannerGeneration_;
    ++interstitialGeneration_;
}

}  // namespace platform
