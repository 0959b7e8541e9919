// The scripted platform services of one script run. They outlive every start of the
// application, so counts (sounds, log lines, opened addresses) run from the script's start.
#pragma once

#include <filesystem>
#include <functional>
#include <system_error>

#include "platform/scripted_application.hpp"
#include "platform/scripted_browser.hpp"
#include "platform/scripted_network.hpp"
#include "platform/scripted_sound.hpp"
#include "platform/services.hpp"
#include "platform/simulated_extensions.hpp"

namespace headless {

class ScriptedPlatform {
  public:
    // `nowMs` is the script's virtual time, for the length of sound playbacks. The outside
    // services are the local stand-ins, each "not supported" until a script switches it on.
    ScriptedPlatform(std::filesystem::path storeFolder, std::function<double()> nowMs,
                     platform::ServiceSettings settings = {});
    ScriptedPlatform(const ScriptedPlatform&) = delete;
    ScriptedPlatform& operator=(const ScriptedPlatform&) = delete;

    platform::PlatformServices& services() { return services_; }
    platform::DebugLog& log() { return *services_.log; }
    platform::ScriptedApplication& app() { return *app_; }
    platform::ScriptedNetworkInfo& network() { return *network_; }
    platform::ScriptedBrowser& browser() { return *browser_; }
    platform::ScriptedSoundPlayer& sound() { return *sound_; }
    platform::SimulatedAdService& ads() { return *ads_; }
    platform::SimulatedVideoService& video() { return *video_; }
    platform::SimulatedPushService& push() { return *push_; }
    platform::SimulatedRatingService& rating() { return *rating_; }
    // From now on every write of the store fails with `error` (none: writes work again).
    void refuseStoreWrites(std::error_code error) { storeWriteRefusal_ = error; }
    const platform::SimulatedAdService& ads() const { return *ads_; }
    const platform::SimulatedVideoService& video() const { return *video_; }
    const platform::DebugLog& log() const { return *services_.log; }
    const platform::ScriptedBrowser& browser() const { return *browser_; }
    const platform::ScriptedSoundPlayer& sound() const { return *sound_; }

    // What a new process finds: an application object with no handlers and no quit asked
    // for, no handler left on any service and nothing showing or loading there. The
    // architecture, the services' switches and their counts stay.
    void newProcess();

  private:
    std::error_code storeWriteRefusal_;  // before services_: the store's file steps read it
    platform::PlatformServices services_;
    // Views of the services above, by their scripted types.
    platform::ScriptedApplication* app_ = nullptr;
    platform::ScriptedNetworkInfo* network_ = nullptr;
    platform::ScriptedBrowser* browser_ = nullptr;
    platform::ScriptedSoundPlayer* sound_ = nullptr;
    platform::SimulatedAdService* ads_ = nullptr;
    platform::SimulatedVideoService* video_ = nullptr;
    platform::SimulatedPushService* push_ = nullptr;
    platform::SimulatedRatingService* rating_ = nullptr;
};

}  // namespace headless
