// The walkthrough behind a rewarded video: the button, the question, the video and the page.
#include "game/guide/guide.hpp"
#include "game/guide/walkthrough_page.hpp"
#include "game/services/outside_text.hpp"
#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "game/state/my_var.hpp"

namespace game {

// Sets the AdColony pointer that playVideo and AdColonyFun rely on, so it must run before them.
// The pointer is borrowed: services_.video keeps ownership.
void Ads::AdColonyExample() {
    ServiceState& s = *serviceState_;
    s.AdColony = services_.video.get();
    // The ids are the settings' also without the service: an event's zone is compared with
    // them, and "" (no event yet) must never match.
    const platform::ServiceSettings& settings = services_.settings;
    s.appId = settings.videoAppId;
    s.zoneId = settings.videoZone;
    s.secondaryZoneId = settings.videoZoneSecondary;
    if (!s.AdColony->isSupported()) return;
    // The handler is in place before configure, so an event raised during configure is not lost.
    s.AdColony->onEvent = [this](const platform::VideoEvent& event) {
        handleInterstitialEvent(event);
    };
    s.AdColony->configure(s.appId, s.zoneId, s.secondaryZoneId);
}

// The walkthrough page of the settings; the page shipped with the game opens at the player's
// next step.
void Ads::openWalkthroughPage() {
    const std::string& page = services_.settings.walkthroughPage;
    if (page != platform::kBundledPage) {
        openPage(page);
        return;
    }
    // A null step gives an empty anchor.
    const guide::Step* step = guide::next(state_);
    services_.browser->openOwnPage(guide::kWalkthroughFile,
                                   step ? guide::stepAnchor(step->number) : std::string());
}

void Ads::requestRewardedVideo() {
    ServiceState& s = *serviceState_;
    // Before AdColonyExample has run the pointer is still null, and the request is skipped. Only
    // zoneId is asked for, not the secondary zone.
    if (s.AdColony && s.AdColony->isSupported()) s.AdColony->requestVideo(s.zoneId);
}

void Ads::armWalkthroughButton() {
    if (auto dialog = childByName(root::watch_vid)) dialog->setVisible(false);
    if (auto button = childByName(root::walk_btn)) {
        button->setButtonLook(true);
        button->addTouchListener(rt::TouchKind::Tap, "walk_fun",
                                 [this](const rt::TouchEvent&) { walk_fun(); });
    }
}

// Hint_clicked records that the walkthrough was asked for. It stays set while the video plays, so
// that its Closed event opens the page; a video started without it opens none.
void Ads::walk_fun() {
    playSound("Button");
    state_.Hint_clicked = true;
    if (auto dialog = childByName(root::watch_vid)) dialog->setVisible(true);
}

void Ads::playVideo() {
    ServiceState& s = *serviceState_;
    auto closeQuestion = [this] {
        if (auto dialog = childByName(root::watch_vid)) dialog->setVisible(false);
    };
    if (state_.yes_Clicked) {
        services_.sound->stopAll();
        // Cleared at once, so a later call does not take the same yes again.
        state_.yes_Clicked = false;
        // A video is ready: the question stays visible and Hint_clicked stays set, because the
        // Closed event hides the one, clears the other and opens the page.
        if (s.AdColony->isSupported() && !state_.screenDismiss && s.RequestFilled) {
            if (!state_.monVal) AdColonyFun();
        } else if (!state_.screenDismiss && state_.Hint_clicked && s.zoneStr == s.zoneId &&
                   !s.RequestFilled) {
            // The service said no video is available: the page opens without one.
            state_.Hint_clicked = false;
            state_.yes_Clicked = false;
            state_.no_Clicked = false;
            closeQuestion();
            openWalkthroughPage();
        } else if (state_.screenDismiss) {
            // screenDismiss is set when a walkthrough video closes, so from then on the page opens
            // without another one.
            state_.no_Clicked = false;
            state_.Hint_clicked = false;
            closeQuestion();
            openWalkthroughPage();
        }
        return;
    }
    if (state_.no_Clicked) {
        state_.Hint_clicked = false;
        state_.no_Clicked = false;
        closeQuestion();
    }
}

// Also called from the last frame of the video countdown, so it makes its own tests and does
// nothing when no video is held.
void Ads::AdColonyFun() {
    ServiceState& s = *serviceState_;
    if (state_.monVal || !s.AdColony->isSupported() || !s.interstitialVideoAd) return;
    s.AdColony->showVideo(*s.interstitialVideoAd);
}

void Ads::handleInterstitialEvent(const platform::VideoEvent& event) {
    ServiceState& s = *serviceState_;
    // An event with neither video nor zone leaves the last zone in zoneStr. A video is kept only
    // if it belongs to one of the two configured zones; playVideo later compares zoneStr with
    // zoneId.
    if (event.video) {
        s.zoneStr = event.video->zoneId;
        if (s.zoneStr == s.zoneId || s.zoneStr == s.secondaryZoneId) {
            s.interstitialVideoAd = *event.video;
        }
    } else if (event.zoneId) {
        s.zoneStr = *event.zoneId;
    }
    const std::string zone = outsideText(s.zoneStr);
    auto& log = *services_.log;
    switch (event.type) {
        case platform::VideoEventType::Clicked:
            log.write("Ad Clicked: " + zone);
            break;
        case platform::VideoEventType::Closed:
            log.write("Ad Closing: " + zone);
            // Reset before the new request, so that a fill reported from within
            // requestRewardedVideo is not overwritten.
            s.RequestFilled = false;
            requestRewardedVideo();
            // Passes only while screenDismiss is false; setting it below makes later yes answers
            // open the page without a video.
            if (!state_.screenDismiss && state_.Hint_clicked && s.zoneStr == s.zoneId) {
                state_.Hint_clicked = false;
                state_.yes_Clicked = false;
                state_.no_Clicked = false;
                if (auto dialog = childByName(root::watch_vid)) dialog->setVisible(false);
                state_.screenDismiss = true;
                openWalkthroughPage();
            }
            break;
        case platform::VideoEventType::Expiring:
            log.write("Ad Expiring: " + zone);
            break;
        case platform::VideoEventType::InAppPurchase:
            log.write("On IAP: " + zone);
            break;
        case platform::VideoEventType::LeftApp:
            log.write("Left App: " + zone);
            break;
        case platform::VideoEventType::Opened:
            log.write("Ad Opened: " + zone);
            break;
        case platform::VideoEventType::RequestFilled:
            // A fill counts only if a video is held; the retry delay goes back to 2000 ms either
            // way.
            if (s.interstitialVideoAd) s.RequestFilled = true;
            s.videoRetry.succeeded();
            break;
        case platform::VideoEventType::RequestNotFilled:
            log.write("Request Not Filled: " + zone);
            // Clearing the flag lets a yes in playVideo open the page without a video, provided
            // the last event's zone was zoneId.
            s.RequestFilled = false;
            // Asked again later and later while no video is ready, not at once.
            s.videoRetry.schedule([this] { return !serviceState_->RequestFilled; },
                                  [this] { requestRewardedVideo(); });
            break;
    }
}

}  // namespace game
