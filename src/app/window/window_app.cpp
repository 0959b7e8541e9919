#include "app/window/window_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <memory>
#include <utility>

#include "app/window/frame_loop.hpp"
#include "game/game.hpp"
#include "platform/data_folder.hpp"
#include "platform/sdl_application.hpp"
#include "platform/sdl_browser.hpp"
#include "platform/sdl_mixer_sound.hpp"
#include "platform/system_network.hpp"
#include "platform/unsupported_extensions.hpp"
#include "runtime/content_loader.hpp"

namespace app {
namespace {

platform::PlatformServices makeServices(const WindowOptions& options, Uint32 networkEvent) {
    platform::PlatformServices services;
    services.log = std::make_unique<platform::DebugLog>();
    if (options.logFile) services.log->openFile(*options.logFile);
    services.storeFolder =
        options.storeFolder ? *options.storeFolder : platform::userDataFolder(*services.log);
    services.sound = std::make_unique<platform::SdlMixerSoundPlayer>(*services.log);
    services.network = std::make_unique<platform::SystemNetworkInfo>(*services.log, [networkEvent] {
        SDL_Event event{};
        event.type = networkEvent;
        SDL_PushEvent(&event);
    });
    services.browser = std::make_unique<platform::SdlBrowser>(*services.log);
    services.app = std::make_unique<platform::SdlApplication>();
    services.ads = std::make_unique<platform::UnsupportedAdService>();
    services.video = std::make_unique<platform::UnsupportedRewardedVideoService>();
    services.push = std::make_unique<platform::UnsupportedPushService>();
    services.rating = std::make_unique<platform::UnsupportedRatingService>();
    return services;
}

class WindowLoop {
  public:
    WindowLoop(SDL_Window* window, game::Game& game, platform::PlatformServices& services,
               Uint32 networkEvent)
        : window_(window), game_(game), services_(services), networkEvent_(networkEvent) {}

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
    platform::PlatformServices services = makeServices(options, networkEvent);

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
    WindowLoop loop(window.get(), *game, services, networkEvent);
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
        const bool presented = drawer.draw(runtime, loop.takeNeedsPresent());
        if (!presented || !vsync) {
            // Sleep until the next content frame is due, waking for any input.
            const int waitMs = std::max(1, static_cast<int>(kFrameMs - step.peekMs()));
            if (SDL_WaitEventTimeout(&e, waitMs)) running = loop.handle(e);
        }
    }
    return 0;
}

}  // namespace app
