// Local stand-ins for the outside services: they download and run nothing. A request is
// answered 500 ms later on the application's clock, filled or not as configured; what a
// player would do with a real ad, video or prompt (close it, click it, answer it) is done by
// the control calls below, from the window's stand-in screens or from a scenario script.
// Each can also be switched to "not supported", where it behaves as the Unsupported* ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/browser.hpp"
#include "platform/extensions.hpp"
#include "platform/network.hpp"
#include "platform/service_clock.hpp"

namespace platform {

inline constexpr double kStandInAnswerMs = 500;

class SimulatedAdService final : public AdService {
  public:
    enum class Interstitial { None, Loading, Ready, Showing };

    explicit SimulatedAdService(const ServiceClock& clock) : clock_(clock) {}

    void setSupported(bool on) { supported_ = on; }
    void setFill(bool on) { fill_ = on; }

    bool isSupported() const override { return supported_; }
    void initialize(std::string_view bannerAdUnit) override;
    std::string version() const override;
    void showSmartBanner(BannerHorizontal horizontal, BannerVertical vertical) override;
    void destroyBanner() override;
    // Refused while an interstitial is loading or showing; replaces a ready one.
    bool loadInterstitial(std::string_view adUnit, bool showWhenLoaded) override;
    bool isInterstitialReady() const override { return interstitial_ == Interstitial::Ready; }
    void showPendingInterstitial() override;

    // The player closes the interstitial that shows, or leaves the application through an ad.
    void dismiss();
    void leave();
    // A new process: nothing shows or loads; the request count goes on.
    void reset();

    bool bannerShowing() const { return banner_.has_value(); }
    std::optional<BannerHorizontal> bannerAlignment() const { return banner_; }
    Interstitial interstitial() const { return interstitial_; }
    // Banner and interstitial loads asked for, refused ones included.
    int requests() const { return requests_; }

  private:
    void present();

    const ServiceClock& clock_;
    bool supported_ = false;
    bool fill_ = true;
    std::string bannerUnit_;
    std::optional<BannerHorizontal> banner_;
    Interstitial interstitial_ = Interstitial::None;
    int requests_ = 0;
    // Answers on their way belong to the generation they were asked in: a banner removed
    // since then is not shown by its answer, and an interstitial answer from before a new
    // process is dropped.
    std::uint64_t bannerGeneration_ = 0;
    std::uint64_t interstitialGeneration_ = 0;
};

const char* interstitialStateName(SimulatedAdService::Interstitial state);

class SimulatedVideoService final : public RewardedVideoService {
  public:
    enum class Fill { Yes, No, Never };

    explicit SimulatedVideoService(const ServiceClock& clock) : clock_(clock) {}

    void setSupported(bool on) { supported_ = on; }
    void setFill(Fill fill) { fill_ = fill; }

    bool isSupported() const override { return supported_; }
    void configure(std::string_view appId, std::string_view zoneId,
                   std::string_view secondaryZoneId) override;
    void requestVideo(std::string_view zoneId) override;
    void showVideo(const VideoAd& video) override;

    // The video that plays ends and is closed; the player clicks it, leaves the application
    // through it or takes its in-app offer; the ready one expires.
    void close();
    void click();
    void leaveApp();
    void purchase();
    void expire();
    void reset();

    bool showing() const { return playing_.has_value(); }
    int requests() const { return requests_; }

  private:
    void send(VideoEventType type, const std::optional<VideoAd>& video,
              std::optional<std::string> zone = std::nullopt);
    std::optional<VideoAd> current() const { return playing_ ? playing_ : ready_; }

    const ServiceClock& clock_;
    bool supported_ = false;
    Fill fill_ = Fill::Yes;
    std::optional<VideoAd> ready_;
    std::optional<VideoAd> playing_;
    std::uint64_t nextVideo_ = 1;
    int requests_ = 0;
    std::uint64_t generation_ = 0;
};

class SimulatedPushService final : public PushService {
  public:
    explicit SimulatedPushService(const ServiceClock& clock) : clock_(clock) {}

    void setSupported(bool on) { supported_ = on; }
    void setNotificationsAvailable(bool on) { notifications_ = on; }
    // Registers the device by itself 500 ms after the set-up, with a made-up token, as the
    // real service does (the window); else only registerToken() does (scripts).
    void setRegistersOnInit(bool on) { registersOnInit_ = on; }

    bool isSupported() const override { return supported_; }
    bool notificationsAvailable() const override { return supported_ && notifications_; }
    void initialize(std::string_view appId, std::string_view senderNumber, bool option) override;

    // What the push service reports once the game has registered.
    void registerToken(const std::string& token);
    void failRegistration(const std::string& message);
    // A notification arrives while the game runs / the player opens the game from one.
    void notify(const std::string& payload);
    void resumeFromNotification(const std::string& payload);
    void dismissAlert(const std::string& alert);
    void reset() { initialized_ = false; }

  private:
    const ServiceClock& clock_;
    bool supported_ = false;
    bool notifications_ = true;
    bool registersOnInit_ = false;
    bool initialized_ = false;
};

class SimulatedRatingService final : public RatingService {
  public:
    enum class Answer { Rate, Decline, Never };

    // `ratingPage` is the store's page for rating this game. The launches counted are kept in
    // `launchFile` from run to run when one is named, else for the stand-in's lifetime.
    SimulatedRatingService(Browser& browser, const NetworkInfo& network, std::string ratingPage,
                           std::filesystem::path launchFile = {});

    void setSupported(bool on) { supported_ = on; }

    bool isSupported() const override { return supported_; }
    // The stand-in reads the conditions as: days before asking (not simulated), launches
    // before asking, events before asking (none are counted, so 0 is the only one that asks).
    void createPrompt(std::string_view storeAppId, const RatingPromptTexts& texts,
                      const std::array<int, 3>& conditions) override;
    // Shows the prompt at the launch its conditions name, if the network is up.
    void countLaunch() override;
    void openRatingPageNow() override;
    std::string version() const override;

    // The player answers the prompt (also when none shows: a script may answer at any time).
    void answer(Answer answer);
    void reset();

    bool promptShowing() const { return promptShowing_; }
    const RatingPromptTexts& texts() const { return texts_; }

  private:
    bool online() const;
    void saveLaunches() const;

    Browser& browser_;
    const NetworkInfo& network_;
    std::string ratingPage_;
    std::filesystem::path launchFile_;
    bool supported_ = false;
    bool created_ = false;
    RatingPromptTexts texts_;
    std::array<int, 3> conditions_{};
    int launches_ = 0;
    bool promptShowing_ = false;
    bool settled_ = false;  // rated or never: the prompt does not ask again
};

}  // namespace platform
