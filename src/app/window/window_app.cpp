#include "app/window/window_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>

#include "app/render/sdl_renderer.hpp"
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

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct CursorDeleter {
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};
struct SdlSession {
    SdlSession() {
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    }
    ~SdlSession() { SDL_Quit(); }
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    bool ok = false;
};

constexpr int kStageWidth = 800;
constexpr int kStageHeight = 500;
// Longest stretch of real time run at once, so a stalled window does not race afterwards.
constexpr Uint64 kMaxCatchUpMs = 250;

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

// Maps window pixels to stage units: the stage fills the window exactly in both directions.
rt::Point toStage(SDL_Window* window, int x, int y) {
    int w = 1, h = 1;
    SDL_GetWindowSize(window, &w, &h);
    return {x * static_cast<double>(kStageWidth) / std::max(1, w),
            y * static_cast<double>(kStageHeight) / std::max(1, h)};
}

class WindowLoop {
  public:
    WindowLoop(SDL_Window* window, game::Game& game, platform::PlatformServices& services,
               Uint32 networkEvent)
        : window_(window), game_(game), services_(services), networkEvent_(networkEvent) {}

    // False when the application should end.
    bool handle(const SDL_Event& e) {
        rt::Stage& stage = game_.runtime().stage();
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
                        break;
                    default:
                        break;
                }
                break;
            case SDL_KEYDOWN:
                services_.app->sendKey(e.key.keysym.sym);
                if (e.key.keysym.sym == SDLK_AC_BACK) deactivate();
                break;
            // Touches arrive as finger events; the mouse events SDL makes from them are
            // skipped so that one touch is not counted twice.
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    !fingerDown_) {
                    SDL_CaptureMouse(SDL_TRUE);  // a release outside the window still arrives
                    stage.press(toStage(window_, e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID && !fingerDown_) {
                    stage.move(toStage(window_, e.motion.x, e.motion.y));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT &&
                    !fingerDown_) {
                    SDL_CaptureMouse(SDL_FALSE);
                    stage.release(toStage(window_, e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                if (!fingerDown_ && !stage.touchDown()) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    stage.press(fingerPoint(e.tfinger));
                }
                break;
            case SDL_FINGERMOTION:
                if (fingerDown_ && e.tfinger.fingerId == finger_)
                    stage.move(fingerPoint(e.tfinger));
                break;
            case SDL_FINGERUP:
                if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    fingerDown_ = false;
                    stage.release(fingerPoint(e.tfinger));
                }
                break;
            default:
                break;
        }
        return !services_.app->quitRequested();
    }

  private:
    static rt::Point fingerPoint(const SDL_TouchFingerEvent& f) {
        return {f.x * kStageWidth, f.y * kStageHeight};
    }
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
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
};

}  // namespace

int runWindow(const WindowOptions& options) {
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
            services, game::GamePaths{options.paths.content, options.paths.assets});
    } catch (const rt::ContentError& e) {
        std::cerr << "escape-room: content fault: " << e.what() << "\n";
        return 1;
    }

    std::unique_ptr<SDL_Window, WindowDeleter> window(SDL_CreateWindow(
        "Escape Room", SDL_WINDOWPOS_CENTERED_DISPLAY(0), SDL_WINDOWPOS_CENTERED_DISPLAY(0),
        kStageWidth, kStageHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::cerr << "escape-room: cannot open a window: " << SDL_GetError() << "\n";
        return 1;
    }
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer) {
        std::cerr << "escape-room: cannot render: " << SDL_GetError() << "\n";
        return 1;
    }
    SDL_RendererInfo info{};
    const bool vsync =
        SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    render::SdlRenderer drawer(renderer.get(), options.paths.fontRegular, options.paths.fontBold);
    std::unique_ptr<SDL_Cursor, CursorDeleter> arrow(
        SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW));
    std::unique_ptr<SDL_Cursor, CursorDeleter> hand(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));

    game->start();
    services.app->sendInvoke({});
    WindowLoop loop(window.get(), *game, services, networkEvent);
    rt::Runtime& runtime = game->runtime();

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double carriedMs = 0;
    double elapsedMs = 0;
    bool running = true;
    while (running) {
        SDL_Event e;
        while (running && SDL_PollEvent(&e)) running = loop.handle(e);
        if (!running) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        carriedMs += std::min<double>(kMaxCatchUpMs, 1000.0 * static_cast<double>(now - last) /
                                                         static_cast<double>(frequency));
        last = now;
        runtime.advanceMs(carriedMs);
        elapsedMs += carriedMs;
        carriedMs = 0;
        if (services.app->quitRequested()) break;
        if (options.quitAfterMs && elapsedMs >= *options.quitAfterMs) break;

        const rt::Stage& stage = runtime.stage();
        SDL_ShowCursor(stage.pointerVisible() ? SDL_ENABLE : SDL_DISABLE);
        SDL_SetCursor(stage.buttonLookAt(stage.pointer()) ? hand.get() : arrow.get());

        int pw = kStageWidth, ph = kStageHeight;
        SDL_GetRendererOutputSize(renderer.get(), &pw, &ph);
        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(renderer.get());
        drawer.render(runtime.drawList(), static_cast<double>(pw) / kStageWidth,
                      static_cast<double>(ph) / kStageHeight);
        SDL_RenderPresent(renderer.get());
        if (!vsync) SDL_Delay(2);  // without vsync, do not spin
    }
    return 0;
}

}  // namespace app
