// Banner and interstitial ads and the interstitial countdown.
#include "game/services/outside_text.hpp"
#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "game/shell/shell_clip_children.hpp"
#include "game/state/my_var.hpp"

namespace game {
namespace {

void requestBanner(Ads& root, platform::BannerHorizontal where, std::string_view before,
                   std::string_view after) {
    root.adLog(before);
    root.services().ads->showSmartBanner(where, platform::BannerVertical::Bottom);
    root.adLog(after);
}

// Loads an interstitial, logging the start, and the refusal or the wait that follows.
void loadInterstitial(Ads& root, bool showWhenLoaded, std::string_view start,
                      std::string_view waiting) {
    root.adLog(start);
    if (!root.services().ads->loadInterstitial(root.services().settings.interstitialAdUnit,
                                               showWhenLoaded)) {
        root.adLog("Can't load right now- did you wait for the old interstitial to finish?");
        return;
    }
    root.adLog(waiting);
}
}  // namespace

void Ads::adLog(std::string_view message) {
    services_.log->write("[AdMobExample] " + std::string(message));
}

void Ads::AdMobExample() {
    platform::AdService& ads = *services_.ads;
    if (!ads.isSupported()) {
        adLog("AdMob is not supported on this platform.");
        return;
    }
    adLog("AdMob supported on this platform.");
    adLog("initializing AdMob...");
    ads.initialize(services_.settings.bannerAdUnit);
    adLog("AdMob v" + outsideText(ads.version()) + " Initialized!");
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

void Ads::onFailedReceiveAd(const std::string& reason, bool interstitial) {
    adLog("ERROR receiving ad, reason: '" + outsideText(reason) + "'");
    // Each failure is asked again later and later (not at once), while its reason to ask holds.
    if (interstitial && currentLabel() == "loader") {
        serviceState_->preloadRetry.schedule([this] { return currentLabel() == "loader"; },
                                             [this] { preloadInterstitialAd(); });
    }
    if (!interstitial && gametimeStart) {
        serviceState_->bannerRetry.schedule([this] { return gametimeStart; },
                                            [this] { showAdBottomCenter(); });
    }
}

void Ads::onReceiveAd(bool interstitial, const std::string& dimensions) {
    adLog("Received ad:" + std::string(interstitial ? "true" : "false") + ":" +
          outsideText(dimensions));
    (interstitial ? serviceState_->preloadRetry : serviceState_->bannerRetry).succeeded();
}

void Ads::onScreenPresented() {
    adLog("Screen Presented.");
}

void Ads::onScreenDismissed() {
    adLog("Screen Dismissed.");
    preloadInterstitialAd();
}

void Ads::onLeaveApplication() {
    adLog("Leave Application.");
}

void Ads::showAdBottomCenter() {
    requestBanner(*this, platform::BannerHorizontal::Center, "->display ad bottom center...",
                  "Requested show ad bottom center.");
}

void Ads::showSmartBanner() {
    if (!services_.ads->isSupported()) return;
    requestBanner(*this, platform::BannerHorizontal::Left, "->display smart banner.",
                  "Requested show smart banner.");
}

void Ads::banner_new() {
    if (gametimeStart) showSmartBanner();
}

void Ads::destroyAd() {
    if (!services_.ads->isSupported()) return;
    adLog("Destroying ad.");
    services_.ads->destroyBanner();
    adLog("->ad destroyed");
}

void Ads::preloadInterstitialAd() {
    if (!services_.ads->isSupported()) return;
    loadInterstitial(*this, false, "Preoading interstitial..",
                     "Waiting for interstitial to preload.");
}

void Ads::showPendingInterstitial() {
    if (!services_.ads->isSupported()) return;
    if (!services_.ads->isInterstitialReady()) {
        adLog("The interstitial is not yet preloaded!");
        return;
    }
    adLog("Showing preloaded interstitial.");
    services_.ads->showPendingInterstitial();
}

bool Ads::countdownShowing() const {
    auto countdown = clip(root::nMc);
    return countdown && countdown->currentLabel() == countdown_holder::adv;
}

std::shared_ptr<rt::Clip> Ads::countdownAnimation() const {
    auto countdown = clip(root::nMc);
    return countdown ? countdown->clip(root::nMc_ins.child) : nullptr;
}

void Ads::showInterstitialAd() {
    // Attempted without a support test: what an unsupported platform does is its own.
    loadInterstitial(*this, true, "Loading interstitial..",
                     "Waiting for interstitial to auto-show.");
}

void Ads::countdownAnimationEnded() {
    showInterstitialAd();
    startCountdownTimer();
    if (auto countdown = clip(root::nMc)) countdown->gotoAndStop(countdown_holder::ends);
}

}  // namespace game
