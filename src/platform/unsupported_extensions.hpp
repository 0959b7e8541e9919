// The outside services on a platform that has none of them: isSupported() is false, every
// call does nothing and no event ever comes.
#pragma once

#include "platform/extensions.hpp"

namespace platform {

// Code that waits for a banner or an interstitial should ask isSupported first, because no later
// call or event will end the wait.
class UnsupportedAdService final : public AdService {
  public:
    bool isSupported() const override { return false; }
    void initialize(std::string_view bannerAdUnit) override;
    // An empty string stands for no version, so text built from it needs to cope with that.
    std::string version() const override { return {}; }
    void showSmartBanner(BannerHorizontal horizontal, BannerVertical vertical) override;
    void destroyBanner() override {}
    // Nothing is loaded, and nothing refuses the load either.
    bool loadInterstitial(std::string_view adUnit, bool showWhenLoaded) override;
    bool isInterstitialReady() const override { return false; }
    void showPendingInterstitial() override {}
};

// A request gets no answer here, not even a refusal, so a caller must not block its flow on one
// after requestVideo.
class UnsupportedRewardedVideoService final : public RewardedVideoService {
  public:
    bool isSupported() const override { return false; }
    void configure(std::string_view appId, std::string_view zoneId,
                   std::string_view secondaryZoneId) override;
    void requestVideo(std::string_view zoneId) override;
    void showVideo(const VideoAd& video) override;
};

// Availability is false both before and after initialize, so it can be asked at any time.
class UnsupportedPushService final : public PushService {
  public:
    bool isSupported() const override { return false; }
    bool notificationsAvailable() const override { return false; }
    void initialize(std::string_view appId, std::string_view senderNumber, bool option) override;
};

// Launches are not counted and the prompt's conditions are not stored, so no number of countLaunch
// calls leads to a prompt.
class UnsupportedRatingService final : public RatingService {
  public:
    bool isSupported() const override { return false; }
    void createPrompt(std::string_view storeAppId, const RatingPromptTexts& texts,
                      const std::array<int, 3>& conditions) override;
    void countLaunch() override {}
    void openRatingPageNow() override {}
    std::string version() const override { return {}; }
};

}  // namespace platform
