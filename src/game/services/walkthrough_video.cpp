/*
 * Leads the player from the walkthrough button to the walkthrough page, with a rewarded video in
 * between when one is ready. A tap raises the question, answer() acts on the yes or no flag left
 * in the shared MyVar, and the page opens either at once or when the service reports the video
 * closed. Service events keep the held video, its zone and the ready flag current, and answer()
 * decides from these. setUp() has to run before answer() or showVideo(), which use the service
 * pointer without a null check.
 */
#include "game/services/walkthrough_video.hpp"

#include "game/guide/guide.hpp"
#include "game/guide/walkthrough_page.hpp"
#include "game/services/outside_text.hpp"
#include "game/shell/root_children.hpp"

namespace game {

WalkthroughVideo::WalkthroughVideo(rt::Clip& root, MyVar& state,
                                   platform::PlatformServices& services, const SoundEffects& sounds)
    : root_(root),
      state_(state),
      services_(services),
      sounds_(sounds),
      videoRetry_(root.runtime()) {}

void WalkthroughVideo::setUp() {
    AdColony = services_.video.get();
    // The ids are the settings' also without the service: an event's zone is compared with
    // them, and "" (no event yet) must never match.
    const platform::ServiceSettings& settings = services_.settings;
    appId_ = settings.videoAppId;
    zoneId_ = settings.videoZone;
    secondaryZoneId_ = settings.videoZoneSecondary;
    // Without support no handler is attached and nothing is configured, so no event from the
    // service reaches this object.
    if (!AdColony->isSupported()) return;
    // Attached before configure(), so that an event raised during configuration already finds its
    // handler.
    AdColony->onEvent = [this](const platform::VideoEvent& event) {
        handleInterstitialEvent(event);
    };
    AdColony->configure(appId_, zoneId_, secondaryZoneId_);
}

void WalkthroughVideo::registerFields(FieldRegistry& registry) {
    registry.add("Ads.zoneStr", {[this] { return FieldValue(zoneStr); },
                                 [this](const FieldValue& v) {
                                     // A value of the wrong type is refused and the field keeps
                                     // what it had.
                                     if (!v.is_string()) return false;
                                     zoneStr = v.get<std::string>();
                                     return true;
                                 }});
    registry.add("Ads.RequestFilled", {[this] { return FieldValue(RequestFilled); },
                                       [this](const FieldValue& v) {
                                           if (!v.is_boolean()) return false;
                                           RequestFilled = v.get<bool>();
                                           return true;
                                       }});
}

void WalkthroughVideo::openPage() {
    const std::string& page = services_.settings.walkthroughPage;
    if (page != platform::kBundledPage) {
        services_.browser->open(page);
        return;
    }
    // The player's next step picks the anchor in the bundled page; with no step left the anchor
    // passed is empty.
    const guide::Step* step = guide::next(state_);
    services_.browser->openOwnPage(guide::kWalkthroughFile,
                                   step ? guide::stepAnchor(step->number) : std::string());
}

void WalkthroughVideo::requestVideo() {
    if (AdColony && AdColony->isSupported()) AdColony->requestVideo(zoneId_);
}

void WalkthroughVideo::armButton() {
    closeQuestion();
    if (auto button = root_.childByName(root::walk_btn)) {
        button->setButtonLook(true);
        button->addTouchListener(rt::TouchKind::Tap, "walk_fun",
                                 [this](const rt::TouchEvent&) { ask(); });
    }
}

void WalkthroughVideo::ask() {
    sounds_.play("Button");
    // While this flag is set, both the game clock and the countdown skip their ticks. It also
    // tells the Closed event that the player is waiting for the page, so it has to stay set until
    // the page opens or the answer is no.
    state_.Hint_clicked = true;
    if (auto dialog = root_.childByName(root::watch_vid)) dialog->setVisible(true);
}

void WalkthroughVideo::closeQuestion() {
    if (auto dialog = root_.childByName(root::watch_vid)) dialog->setVisible(false);
}

// Consumes the flags that the question leaves in the state; with neither set it does nothing. A
// yes has three outcomes: show the ready video, open the page because the main zone reported none,
// or open it because an earlier video was already watched to its close (screenDismiss).
void WalkthroughVideo::answer() {
    if (state_.yes_Clicked) {
        services_.sound->stopAll();
        state_.yes_Clicked = false;
        // Hint_clicked is left set on this path: the page is opened later, by the Closed event,
        // which checks it.
        if (AdColony->isSupported() && !state_.screenDismiss && RequestFilled) {
            if (!state_.monVal) showVideo();
        } else if (!state_.screenDismiss && state_.Hint_clicked && zoneStr == zoneId_ &&
                   !RequestFilled) {
            // The service said no video is available: the page opens without one.
            state_.Hint_clicked = false;
            state_.yes_Clicked = false;
            state_.no_Clicked = false;
            closeQuestion();
            openPage();
        } else if (state_.screenDismiss) {
            state_.no_Clicked = false;
            state_.Hint_clicked = false;
            closeQuestion();
            openPage();
        }
        return;
    }
    if (state_.no_Clicked) {
        state_.Hint_clicked = false;
        state_.no_Clicked = false;
        closeQuestion();
    }
}

void WalkthroughVideo::showVideo() {
    // Checked again here because Ads::AdColonyFun() calls this directly, without the conditions of
    // answer().
    if (state_.monVal || !AdColony->isSupported() || !interstitialVideoAd) return;
    AdColony->showVideo(*interstitialVideoAd);
}

void WalkthroughVideo::handleInterstitialEvent(const platform::VideoEvent& event) {
    if (event.video) {
        zoneStr = event.video->zoneId;
        // A video from another zone still updates zoneStr but does not replace the one held. An
        // event with neither a video nor a zone leaves the previous zone in place.
        if (zoneStr == zoneId_ || zoneStr == secondaryZoneId_) interstitialVideoAd = *event.video;
    } else if (event.zoneId) {
        zoneStr = *event.zoneId;
    }
    // Only the log gets this converted text; the zone comparisons use zoneStr itself.
    const std::string zone = outsideText(zoneStr);
    auto& log = *services_.log;
    switch (event.type) {
        case platform::VideoEventType::Clicked:
            log.write("Ad Clicked: " + zone);
            break;
        case platform::VideoEventType::Closed:
            log.write("Ad Closing: " + zone);
            // Cleared before the new request, so that an answer arriving during the call is not
            // overwritten.
            RequestFilled = false;
            requestVideo();
            if (!state_.screenDismiss && state_.Hint_clicked && zoneStr == zoneId_) {
                state_.Hint_clicked = false;
                state_.yes_Clicked = false;
                state_.no_Clicked = false;
                closeQuestion();
                // From here on a yes goes straight to the page, since answer() shows a video only
                // while this is false.
                state_.screenDismiss = true;
                openPage();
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
            // A filled request counts as ready only when there is a video to hand to showVideo().
            if (interstitialVideoAd) RequestFilled = true;
            videoRetry_.succeeded();
            break;
        case platform::VideoEventType::RequestNotFilled:
            log.write("Request Not Filled: " + zone);
            RequestFilled = false;
            // Asked again later and later while no video is ready, not at once.
            videoRetry_.schedule([this] { return !RequestFilled; }, [this] { requestVideo(); });
            break;
    }
}

}  // namespace game
