/*
 * Drives banner and interstitial ads through the platform's ad service and logs what it asks and
 * hears. setUp comes first: it initialises the service and routes its events to the handlers here,
 * which schedule a retry after a failure and reset the delay after a success. Banners and
 * interstitials have a RetryBackoff each, so failures of one kind do not lengthen the other's
 * wait. Loading and showing an interstitial are separate steps unless it is loaded to show by
 * itself.
 */
#include "game/services/advertising.hpp"

#include "game/services/ad_log.hpp"
#include "game/services/outside_text.hpp"
#include "game/shell/root_children.hpp"

namespace game {
namespace {

void requestBanner(platform::PlatformServices& services, platform::BannerHorizontal where,
                   std::string_view before, std::string_view after) {
    adLog(*services.log, before);
    services.ads->showSmartBanner(where, platform::BannerVertical::Bottom);
    adLog(*services.log, after);
}

// Loads an interstitial, logging the start, and the refusal or the wait that follows.
void loadInterstitial(platform::PlatformServices& services, bool showWhenLoaded,
                      std::string_view start, std::string_view waiting) {
    adLog(*services.log, start);
    // A refusal is only logged here; a retry is scheduled only when the service reports a failure
    // through onFailedReceiveAd.
    if (!services.ads->loadInterstitial(services.settings.interstitialAdUnit, showWhenLoaded)) {
        adLog(*services.log,
              "Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    adLog(*services.log, waiting);
}

}  // namespace

// The references are kept, so the root clip, the clock and the services must outlive this object.
Advertising::Advertising(const rt::Clip& root, const ClockFields& clock,
                         platform::PlatformServices& services)
    : root_(root),
      clock_(clock),
      services_(services),
      bannerRetry_(root.runtime()),
      preloadRetry_(root.runtime()) {}

void Advertising::log(std::string_view message) {
    adLog(*services_.log, message);
}

void Advertising::setUp() {
    platform::AdService& ads = *services_.ads;
    if (!ads.isSupported()) {
        log("AdMob is not supported on this platform.");
        return;
    }
    log("AdMob supported on this platform.");
    log("initializing AdMob...");
    ads.initialize(services_.settings.bannerAdUnit);
    log("AdMob v" + outsideText(ads.version()) + " Initialized!");
    // The callbacks capture this, so the object must stay in place while the service can raise
    // events. On an unsupported platform the early return leaves them unset.
    ads.onFailedToReceive = [this](const std::string& reason, bool interstitial) {
        onFailedReceiveAd(reason, interstitial);
    };
    ads.onReceived = [this](bool interstitial, const std::string& dimensions) {
        onReceiveAd(interstitial, dimensions);
    };
    ads.onScreenPresented = [this] { onScreenPresented(); };
    ads.onScreenDismissed = [this] { onScreenDismissed(); };
    ads.onLeaveApplication = [this] { onLeaveApplication(); };
}

void Advertising::onFailedReceiveAd(const std::string& reason, bool interstitial) {
    log("ERROR receiving ad, reason: '" + outsideText(reason) + "'");
    // Each failure is asked again later and later (not at once), while its reason to ask holds.
    if (interstitial && root_.currentLabel() == root::loader) {
        // The label is tested now and again when the retry falls due, so a preload that failed on
        // the splash is dropped once the root has moved on. Repeated failures wait 2000, 4000,
        // then 8000 ms.
        preloadRetry_.schedule([this] { return root_.currentLabel() == root::loader; },
                               [this] { preloadInterstitialAd(); });
    }
    if (!interstitial && clock_.gametimeStart) {
        // A failed banner is asked again as the centred one, even if showSmartBanner had asked for
        // it on the left.
        bannerRetry_.schedule([this] { return clock_.gametimeStart; },
                              [this] { showAdBottomCenter(); });
    }
}

// Only the delay goes back to 2000 ms; a retry already waiting still runs if its condition holds.
void Advertising::onReceiveAd(bool interstitial, const std::string& dimensions) {
    log("Received ad:" + std::string(interstitial ? "true" : "false") + ":" +
        outsideText(dimensions));
    (interstitial ? preloadRetry_ : bannerRetry_).succeeded();
}

void Advertising::onScreenPresented() {
    log("Screen Presented.");
}

void Advertising::onScreenDismissed() {
    log("Screen Dismissed.");
    // Loads the next interstitial in advance, so that showPendingInterstitial can find one ready.
    preloadInterstitialAd();
}

void Advertising::onLeaveApplication() {
    log("Leave Application.");
}

void Advertising::showAdBottomCenter() {
    requestBanner(services_, platform::BannerHorizontal::Center, "->display ad bottom center...",
                  "Requested show ad bottom center.");
}

void Advertising::showSmartBanner() {
    if (!services_.ads->isSupported()) return;
    requestBanner(services_, platform::BannerHorizontal::Left, "->display smart banner.",
                  "Requested show smart banner.");
}

void Advertising::renewBanner() {
    if (clock_.gametimeStart) showSmartBanner();
}

void Advertising::destroyAd() {
    if (!services_.ads->isSupported()) return;
    log("Destroying ad.");
    services_.ads->destroyBanner();
    log("->ad destroyed");
}

void Advertising::preloadInterstitialAd() {
    if (!services_.ads->isSupported()) return;
    loadInterstitial(services_, false, "Preoading interstitial..",
                     "Waiting for interstitial to preload.");
}

void Advertising::showPendingInterstitial() {
    if (!services_.ads->isSupported()) return;
    // An interstitial that is not ready is neither waited for nor requested here.
    if (!services_.ads->isInterstitialReady()) {
        log("The interstitial is not yet preloaded!");
        return;
    }
    log("Showing preloaded interstitial.");
    services_.ads->showPendingInterstitial();
}

void Advertising::showInterstitialAd() {
    // Attempted without a support test: what an unsupported platform does is its own.
    loadInterstitial(services_, true, "Loading interstitial..",
                     "Waiting for interstitial to auto-show.");
}

}  // namespace game
