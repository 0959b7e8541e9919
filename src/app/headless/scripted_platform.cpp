/*
 * Builds the scripted services and hands them over as one set of platform services, while typed
 * pointers beside that set let a script drive the same objects. Construction follows dependencies:
 * services built later take the log, clock, browser, network and settings set up before them. A
 * simulated process restart replaces the application object alone; the other services stay in
 * place and are reset or have their handlers cleared.
 */
#include "app/headless/scripted_platform.hpp"

#include "platform/write_refusing_file_ops.hpp"

#include <memory>
#include <utility>

namespace headless {
namespace {

// Makes a T, keeps a typed view of it and hands over ownership as the base type.
template <class T, class Base, class... Args>
std::unique_ptr<Base> make(T*& view, Args&&... args) {
    // The view does not own the object, so it is valid only as long as the returned pointer's
    // owner keeps it.
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    view = object.get();
    return object;
}

}  // namespace

ScriptedPlatform::ScriptedPlatform(std::filesystem::path storeFolder, std::function<double()> nowMs,
                                   platform::ServiceSettings settings) {
    // Log lines are kept for checks and go to --log; stderr stays for the driver's verdicts.
    services_.log = std::make_unique<platform::DebugLog>(false);
    services_.settings = std::move(settings);
    services_.storeFolder = std::move(storeFolder);
    // The refusal is read each time the store asks for file steps, not now. Capturing this is
    // sound because the class cannot be copied or moved.
    services_.storeFiles = [this] {
        return std::make_unique<platform::WriteRefusingFileOps>(storeWriteRefusal_);
    };
    services_.sound = make<platform::ScriptedSoundPlayer, platform::SoundPlayer>(
        sound_, *services_.log, std::move(nowMs));
    services_.network = make<platform::ScriptedNetworkInfo, platform::NetworkInfo>(network_);
    services_.browser = make<platform::ScriptedBrowser, platform::Browser>(browser_);
    services_.app = make<platform::ScriptedApplication, platform::Application>(app_);
    services_.ads =
        make<platform::SimulatedAdService, platform::AdService>(ads_, services_.serviceClock);
    services_.video = make<platform::SimulatedVideoService, platform::RewardedVideoService>(
        video_, services_.serviceClock);
    services_.push =
        make<platform::SimulatedPushService, platform::PushService>(push_, services_.serviceClock);
    // Comes last because it needs browser_ and network_ already set and the settings already moved
    // in.
    services_.rating = make<platform::SimulatedRatingService, platform::RatingService>(
        rating_, *browser_, *network_, services_.settings.ratingPage());
}

void ScriptedPlatform::newProcess() {
    // Copied out first, since the next assignment destroys the application object that holds it.
    // References taken earlier through app() end there too.
    const std::string architecture = app_->architecture();
    services_.app = make<platform::ScriptedApplication, platform::Application>(app_);
    app_->setArchitecture(architecture);
    network_->setChangeHandler({});
    services_.serviceClock.unbind();
    ads_->reset();
    video_->reset();
    push_->reset();
    rating_->reset();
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
