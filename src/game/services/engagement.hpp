// Push notifications and the rating prompt: their set-up, their events (only logged) and the
// rate buttons' action. The game keeps nothing of either: both live in their services.
#pragma once

#include <string>

#include "game/shell/sound_effects.hpp"
#include "platform/services.hpp"

namespace game {

class Engagement {
  public:
    Engagement(platform::PlatformServices& services, const SoundEffects& sounds);

    // Registers with the push service and takes its events, where notifications can come.
    void setUpPush();
    void setupOneSignal();
    void onTokenRegistered(const std::string& token);
    void onRegFailed(const std::string& errorId, const std::string& message);
    void onAlertDismissed(const std::string& alert);
    void onNotification(const platform::PushNotification& notification);

    // Prepares the rating prompt and takes its events, where it is supported.
    void setUpRating();
    // A launch, counted by the rating prompt.
    void onInvoke();
    void onDidRate();
    void onDeclinedToRate();
    void onWillNeverRate();
    void onRateDisplayed();
    void onRateNotDisplayed();
    // A rate button: the button sound, then the store's rating page.
    void rateAction();
    void showRatingsPageNow();

  private:
    void log(std::string_view message);

    platform::PlatformServices& services_;
    const SoundEffects& sounds_;
};

}  // namespace game
