/*
 * Empty bodies for services the platform lacks, so that callers can use the same interfaces
 * everywhere without a null check. Arguments are ignored and no state is kept, which makes the
 * order of calls irrelevant.
 */
#include "platform/unsupported_extensions.hpp"

namespace platform {

void UnsupportedAdService::initialize(std::string_view /*bannerAdUnit*/) {}

void UnsupportedAdService::showSmartBanner(BannerHorizontal /*horizontal*/,
                                           BannerVertical /*vertical*/) {}

// The result is true although nothing is loaded, so it does not mean that an interstitial will
// follow; isInterstitialReady stays false afterwards.
bool UnsupportedAdService::loadInterstitial(std::string_view /*adUnit*/, bool /*showWhenLoaded*/) {
    return true;
}

void UnsupportedRewardedVideoService::configure(std::string_view /*appId*/,
                                                std::string_view /*zoneId*/,
                                                std::string_view /*secondaryZoneId*/) {}

void UnsupportedRewardedVideoService::requestVideo(std::string_view /*zoneId*/) {}

void UnsupportedRewardedVideoService::showVideo(const VideoAd& /*video*/) {}

void UnsupportedPushService::initialize(std::string_view /*appId*/,
                                        std::string_view /*senderNumber*/, bool /*option*/) {}

void UnsupportedRatingService::createPrompt(std::string_view /*storeAppId*/,
                                            const RatingPromptTexts& /*texts*/,
                                            const std::array<int, 3>& /*conditions*/) {}

}  // namespace platform
