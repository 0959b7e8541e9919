// Activation and deactivation, the back key, quitting and the network watch.
#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {
constexpr double kNoticeDelayMs = 2000;
}

void Ads::isConnectionOn() {
    const platform::NetworkInfo& network = *services_.network;
    if (network.canList()) {
        for (const platform::NetworkInterface& entry : network.interfaces()) {
            if (entry.active) {
                hasWifi = true;
                break;
            }
            hasWifi = false;
            hasMobile = false;
        }
    }
    const bool playBegun = once || state_.monopen;
    if (hasWifi || hasMobile) {
        if (auto notice = childByName(root::popUp)) notice->setVisible(false);
        if (playBegun && state_.monVal) {
            state_.monVal = false;
            if (gametimeStart) {
                destroyAd();
                banner_new();
            }
        }
        return;
    }
    if (!playBegun) return;
    state_.monVal = true;
    delay(kNoticeDelayMs, [this] {
        // The connection may have come back within the delay: a notice whose only button quits
        // must not cover a game that can go on.
        if (!state_.monVal || !(once || state_.monopen)) return;
        services_.sound->stopAll();
        if (auto notice = childByName(root::popUp)) notice->setVisible(true);
    });
}

void Ads::onNetwork_ChangeHandler() {
    isConnectionOn();
}

void Ads::handleActivate() {
    services_.app->setKeepAwake(true);
    save_.showNoticeIfPending(*this);
}

void Ads::handleDeactivate() {
    services_.sound->stopAll();
    if (countdownShowing()) {
        if (auto animation = clock_.countdownAnimation()) {
            const int frame = animation->currentFrame();
            if (frame >= 2 && frame <= 88) {
                adStatus = true;
                animation->stop();
            }
        }
    }
    if (gametimeStart) timedeactive = true;
    if (once) saveFun();
}

void Ads::onResume() {
    if (countdownShowing() && adStatus) {
        adStatus = false;
        if (auto animation = clock_.countdownAnimation()) animation->play();
    }
    timedeactive = false;
}

void Ads::handleKeys(platform::Key) {
    // The back key is left to the platform: leaving the application deactivates it, and the
    // deactivation saves.
}

void Ads::onQuitRequest() {
    // Closing the window often comes without a deactivation first: save as if sent away.
    handleDeactivate();
    services_.app->quit();
}

}  // namespace game
