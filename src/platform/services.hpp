// Everything the platform gives the game, in one bundle. The log is declared first so it is
// destroyed last: the other services write to it; the outside services answer on the service
// clock, so it comes before them.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/application.hpp"
#include "platform/browser.hpp"
#include "platform/extensions.hpp"
#include "platform/file_ops.hpp"
#include "platform/log.hpp"
#include "platform/network.hpp"
#include "platform/service_clock.hpp"
#include "platform/service_settings.hpp"
#include "platform/sound.hpp"

namespace platform {

struct PlatformServices {
    std::unique_ptr<DebugLog> log;
    ServiceSettings settings;  // ids of the outside services and addresses of the pages
    ServiceClock serviceClock;
    std::filesystem::path storeFolder;  // the game opens its store here by name
    // The file steps the store takes there; the scripted platform's can refuse writes.
    std::function<std::unique_ptr<FileOps>()> storeFiles = makeSystemFileOps;
    std::unique_ptr<SoundPlayer> sound;
    std::unique_ptr<NetworkInfo> network;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<Application> app;
    std::unique_ptr<AdService> ads;
    std::unique_ptr<RewardedVideoService> video;
    std::unique_ptr<PushService> push;
    std::unique_ptr<RatingService> rating;
};

}  // namespace platform
