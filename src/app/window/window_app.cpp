#include "app/window/window_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <memory>
#include <utility>

#include "app/window/frame_loop.hpp"
#include "app/window/stand_in_screens.hpp"
#include "game/game.hpp"
#include "platform/data_folder.hpp"
#include "platform/sdl_application.hpp"
#include "platform/sdl_browser.hpp"
#include "platform/sdl_mixer_sound.hpp"
#include "platform/service_settings.hpp"
#include "platform/simulated_extensions.hpp"
#include "platform/system_network.hpp"
#include "platform/unsupported_extensions.hpp"
#include "runtime/content_loader.hpp"

namespace app {
namespace {

// The stand-ins that run, by their own types, for the window to show them.
struct StandInViews {
    platform::SimulatedAdService* ads = nullptr;
    platform::SimulatedVideoService* video = nullptr;
    platform::SimulatedPushService* push = nullptr;
    platform::SimulatedRatingService* rating = nullptr;
};

// Makes a stand-in switched on, keeping a typed view of it, or the unsupported service.
template <class StandIn, class Unsupported, class Base, class... Args>
std::unique_ptr<Base> standInOr(bool wanted, StandIn** view, Args&&... args) {
    if (!wanted) return std::make_unique<Unsupported>();
    auto standIn = std::make_unique<StandIn>(std::forward<Args>(args)...);
    standIn->setSupported(true);
    if (view) *view = standIn.get();
    return standIn;
}

// Fills `services` in place: the stand-ins keep references into it.
StandInViews makeServices(platform::PlatformServices& services, const WindowOptions& options,
                          platform::ServiceSettings settings, Uint32 networkEvent) {
    services.log = std::make_unique<platform::DebugLog>();
    if (options.logFile) services.log->openFile(*options.logFile);
    services.settings = std::move(settings);
    services.storeFolder =
        options.storeFolder ? *options.storeFolder : platform::userDataFolder(*services.log);
    services.sound = std::make_unique<platform::SdlMixerSoundPlayer>(*services.log);
    services.network = std::make_unique<platform::SystemNetworkInfo>(*services.log, [networkEvent] {
        SDL_Event event{};
        event.type = networkEvent;
        SDL_PushEvent(&event);
    });
    services.browser = std::make_unique<platform::SdlBrowser>(*services.log, options.paths.pages);
    services.app = std::make_unique<platform::SdlApplication>();
    const bool all = options.standIns == StandIns::All;
    const bool desktop = all || options.standIns == StandIns::Desktop;
    StandInViews views;
    services.ads = standInOr<platform::SimulatedAdService, platform::UnsupportedAdService,
                             platform::AdService>(all, &views.ads, services.serviceClock);
    services.video =
        standInOr<platform::SimulatedVideoService, platform::UnsupportedRewardedVideoService,
                  platform::RewardedVideoService>(desktop, &views.video, services.serviceClock);
    services.push = standInOr<platform::SimulatedPushService, platform::UnsupportedPushService,
                              platform::PushService>(all, &views.push, services.serviceClock);
    if (views.push) views.push->setRegistersOnInit(true);
    services.rating = standInOr<platform::SimulatedRatingService,
                                platform::UnsupportedRatingService, platform::RatingService>(
        desktop, &views.rating, *services.browser, *services.network,
        services.settings.ratingPage(), services.storeFolder / "rating-prompt-launches.txt");
    return views;
}

class WindowLoop {
  public:
    // A touch that a stand-in screen takes never reaches the stage.
    WindowLoop(SDL_Window* window, game::Game& game, platform::PlatformServices& services,
               Uint32 networkEvent, StandInScreens& standIns)
        : window_(window),
          game_(game),
          services_(services),
          networkEvent_(networkEvent),
          input_([&standIns, &game](rt::Point p) {
              return standIns.press(p, game.runtime().clock().nowMs());
          }) {}

    // False when the application should end.
    bool handle(const SDL_Event& e) {
        if (input_.handle(e, window_, game_.runtime().stage())) {
            return !services_.app->quitRequested();
        }
        if (e.type == networkEvent_) {
            services_.network->deliverPendingChange();
            return true;
        }
        switch (e.type) {
            case SDL_QUIT:
                if (services_.app->handlers.quitRequest) {
                    services_.app->sendQuitRequest();
                } else {
                    services_.app->quit();
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                deactivate();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                activate();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        deactivate();
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        activate();
                        needsPresent_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        needsPresent_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                targetsLost_ = true;
                break;
            case SDL_KEYDOWN:
                services_.app->sendKey(e.key.keysym.sym);
                if (e.key.keysym.sym == SDLK_AC_BACK) deactivate();
                break;
            default:
                break;
        }
        return !services_.app->quitRequested();
    }

    // Whether the window lost its picture since the last call (exposed, resized, shown).
    bool takeNeedsPresent() { return std::exchange(needsPresent_, false); }
    // Whether the renderer lost the contents of its render targets since the last call.
    bool takeTargetsLost() { return std::exchange(targetsLost_, false); }

  private:
    void deactivate() {
        if (!active_) return;
        active_ = false;
        services_.app->sendDeactivate();
    }
    void activate() {
        if (active_) return;
        active_ = true;
        services_.app->sendActivate();
        services_.app->sendStageActivate();
    }

    SDL_Window* window_;
    game::Game& game_;
    platform::PlatformServices& services_;
    Uint32 networkEvent_;
    bool active_ = true;
    bool needsPresent_ = true;
    bool targetsLost_ = false;
    StageInput input_;
};

constexpr double kFrameMs = 1000.0 / 60;

}  // namespace

std::optional<StandIns> standInsNamed(std::string_view name) {
    if (name == "desktop") return StandIns::Desktop;
    if (name == "simulated") return StandIns::All;
    if (name == "none") return StandIns::None;
    return std::nullopt;
}

int runWindow(const WindowOptions& options) {
    // The content loads on a second thread while SDL starts, one of the longest steps of a cold
    // start. The thread shares nothing and is joined before the game is made.
    auto content = std::async(std::launch::async, [folder = options.paths.content] {
        return rt::loadContentFolder(folder);
    });
    SdlSession sdl;
    if (!sdl.ok) {
        std::cerr << "escape-room: cannot start SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const Uint32 networkEvent = SDL_RegisterEvents(1);
    platform::ServiceSettings settings;
    try {
        settings = platform::loadServiceSettings(options.paths.settingsFile());
    } catch (const platform::SettingsError& e) {
        std::cerr << "escape-room: settings: " << e.what() << "\n";
        return 1;
    }
    platform::PlatformServices services;
    const StandInViews views = makeServices(services, options, std::move(settings), networkEvent);

    std::unique_ptr<game::Game> game;
    try {
        game = std::make_unique<game::Game>(
            services, game::GamePaths{options.paths.content, options.paths.assets}, content.get());
    } catch (const rt::ContentError& e) {
        std::cerr << "escape-room: content fault: " << e.what() << "\n";
        return 1;
    }

    WindowPtr window(SDL_CreateWindow("Escape Room", SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                      SDL_WINDOWPOS_CENTERED_DISPLAY(0), kStageWidth, kStageHeight,
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::cerr << "escape-room: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    // Render targets keep the finished picture, so that a frame draws only what changed.
    render::RendererPtr renderer(SDL_CreateRenderer(
        window.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::cerr << "escape-room: cannot render: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_RendererInfo info{};
    const bool vsync =
        SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    FrameDrawer drawer(renderer.get(), options.paths.fontRegular, options.paths.fontBold);

    game->start();
    services.app->sendInvoke({});
    StandInScreens standIns(views.ads, views.video, views.rating);
    WindowLoop loop(window.get(), *game, services, networkEvent, standIns);
    rt::Runtime& runtime = game->runtime();

    RealTimeStep step;
    double elapsedMs = 0;
    bool running = true;
    while (running) {
        SDL_Event e;
        while (running && SDL_PollEvent(&e)) running = loop.handle(e);
        if (!running) break;

        const double ms = step.takeMs();
        runtime.advanceMs(ms);
        elapsedMs += ms;
        if (services.app->quitRequested()) break;
        if (options.quitAfterMs && elapsedMs >= *options.quitAfterMs) break;

        if (loop.takeTargetsLost()) drawer.invalidate();
        const bool presented =
            drawer.draw(runtime, loop.takeNeedsPresent(), standIns.draw(runtime.clock().nowMs()));
        if (!presented || !vsync) {
            // Sleep until the next content frame is due, waking for any input.
            const int waitMs = std::max(1, static_cast<int>(kFrameMs - step.peekMs()));
            if (SDL_WaitEventTimeout(&e, waitMs)) running = loop.handle(e);
        }
    }
    return 0;
}

}  // namespace app
