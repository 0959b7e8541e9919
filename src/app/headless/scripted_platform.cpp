#include "app/headless/scripted_platform.hpp"

#include <memory>
#include <utility>

#include "platform/unsupported_extensions.hpp"

namespace headless {
namespace {

// Makes a T, keeps a typed view of it and hands over ownership as the base type.
template <class T, class Base, class... Args>
std::unique_ptr<Base> make(T*& view, Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    view = object.get();
    return object;
}

}  // namespace

ScriptedPlatform::ScriptedPlatform(std::filesystem::path storeFolder,
                                   std::function<double()> nowMs) {
    // Log lines are kept for checks and go to --log; stderr stays for the driver's verdicts.
    services_.log = std::make_unique<platform::DebugLog>(false);
    services_.storeFolder = std::move(storeFolder);
    services_.sound = make<platform::ScriptedSoundPlayer, platform::SoundPlayer>(
        sound_, *services_.log, std::move(nowMs));
    services_.network = make<platform::ScriptedNetworkInfo, platform::NetworkInfo>(network_);
    services_.browser = make<platform::ScriptedBrowser, platform::Browser>(browser_);
    services_.app = make<platform::ScriptedApplication, platform::Application>(app_);
    services_.ads = std::make_unique<platform::UnsupportedAdService>();
    services_.video = std::make_unique<platform::UnsupportedRewardedVideoService>();
    services_.push = std::make_unique<platform::UnsupportedPushService>();
    services_.rating = std::make_unique<platform::UnsupportedRatingService>();
}

void ScriptedPlatform::newProcess() {
    const std::string architecture = app_->architecture();
    services_.app = make<platform::ScriptedApplication, platform::Application>(app_);
    app_->setArchitecture(architecture);
    network_->setChangeHandler({});
    auto& ads = *services_.ads;
    ads.onFailedToReceive = {};
    ads.onReceived = {};
    ads.onScreenPresented = {};
    ads.onScreenDismissed = {};
    ads.onLeaveApplication = {};
    services_.video->onEvent = {};
    auto& push = *services_.push;
    push.onTokenRegistered = {};
    push.onRegistrationFailed = {};
    push.onAlertDismissed = {};
    push.onForegroundNotification = {};
    push.onResumedFromNotification = {};
    auto& rating = *services_.rating;
    rating.onDidRate = {};
    rating.onDeclinedToRate = {};
    rating.onWillNeverRate = {};
    rating.onPromptDisplayed = {};
    rating.onPromptNotDisplayed = {};
}

}  // namespace headless
