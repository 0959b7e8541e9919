// The outside services the game talks to: banner and interstitial ads, rewarded videos, push
// notifications and the rating prompt. The game asks isSupported() first and installs the
// event callbacks it wants; events arrive on the main thread, between frames.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// ---- Banner and interstitial ads

enum class BannerHorizontal { Left, Center };
enum class BannerVertical { Bottom };

class AdService {
  public:
    virtual ~AdService() = default;

    virtual bool isSupported() const = 0;
    virtual void initialize(std::string_view bannerAdUnit) = 0;
    virtual std::string version() const = 0;

    virtual void showSmartBanner(BannerHorizontal horizontal, BannerVertical vertical) = 0;
    virtual void destroyBanner() = 0;

    // False when the load is refused, e.g. while an earlier interstitial is still in progress.
    virtual bool loadInterstitial(std::string_view adUnit, bool showWhenLoaded) = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showPendingInterstitial() = 0;

    std::function<void(const std::string& reason, bool interstitial)> onFailedToReceive;
    std::function<void(bool interstitial, const std::string& dimensions)> onReceived;
    std::function<void()> onScreenPresented;
    std::function<void()> onScreenDismissed;
    std::function<void()> onLeaveApplication;
};

// ---- Rewarded videos

struct VideoAd {
    std::uint64_t id = 0;  // tells one video from another
    std::string zoneId;

    bool operator==(const VideoAd&) const = default;
};

enum class VideoEventType {
    Clicked,
    Closed,
    Expiring,
    InAppPurchase,
    LeftApp,
    Opened,
    RequestFilled,
    RequestNotFilled,
};

struct VideoEvent {
    VideoEventType type = VideoEventType::Opened;
    std::optional<VideoAd> video;       // the video the event is about, if any
    std::optional<std::string> zoneId;  // the zone the event is about, if any
};

class RewardedVideoService {
  public:
    virtual ~RewardedVideoService() = default;

    virtual bool isSupported() const = 0;
    virtual void configure(std::string_view appId, std::string_view zoneId,
                           std::string_view secondaryZoneId) = 0;
    // Answered later by a RequestFilled or RequestNotFilled event.
    virtual void requestVideo(std::string_view zoneId) = 0;
    // Plays over the app; an Opened event follows, and a Closed event at its end.
    virtual void showVideo(const VideoAd& video) = 0;

    std::function<void(const VideoEvent&)> onEvent;
};

// ---- Push notifications

struct PushNotification {
    std::string type;
    std::string rawPayload;
    int badge = 0;
    std::string title;
};

class PushService {
  public:
    virtual ~PushService() = default;

    virtual bool isSupported() const = 0;
    virtual bool notificationsAvailable() const = 0;
    // `option` is passed through as the game gives it; its meaning is the service's.
    virtual void initialize(std::string_view appId, std::string_view senderNumber, bool option) = 0;

    std::function<void(const std::string& token)> onTokenRegistered;
    std::function<void(const std::string& errorId, const std::string& message)>
        onRegistrationFailed;
    std::function<void(const std::string& alert)> onAlertDismissed;
    std::function<void(const PushNotification&)> onForegroundNotification;
    std::function<void(const PushNotification&)> onResumedFromNotification;
};

// ---- Rating prompt

struct RatingPromptTexts {
    std::string title;
    std::string message;
    std::string rateButton;
    std::string laterButton;
    std::string neverButton;
};

class RatingService {
  public:
    virtual ~RatingService() = default;

    virtual bool isSupported() const = 0;
    // The prompt shows itself when the service decides its conditions are met; the three
    // numbers are passed through and their meaning is the service's.
    virtual void createPrompt(std::string_view storeAppId, const RatingPromptTexts& texts,
                              const std::array<int, 3>& conditions) = 0;
    virtual void countLaunch() = 0;
    virtual void openRatingPageNow() = 0;
    virtual std::string version() const = 0;

    std::function<void()> onDidRate;
    std::function<void()> onDeclinedToRate;
    std::function<void()> onWillNeverRate;
    std::function<void()> onPromptDisplayed;
    std::function<void()> onPromptNotDisplayed;  // no network connection
};

}  // namespace platform
