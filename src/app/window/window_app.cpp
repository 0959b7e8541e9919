/*
 * Runs the game in a window: it starts SDL and the services, takes the store's lock, makes the
 * game from content loaded on a second thread, opens the window with a suitable renderer and loops
 * until quitting. WindowLoop turns SDL events into service calls, stage input and notes for the
 * next draw; runWindow then advances the runtime, draws and waits for the next frame. Event
 * handling and each game step hold one lock, because SDL may call the event filter from another
 * thread. The window's settings are read before it opens, updated along the way and written after
 * the loop.
 */
#include "app/window/window_app.hpp"

#include <SDL.h>

#include <algorithm>
#include <future>
#include <iostream>
#include <memory>
#include <mutex>
#include <utility>

#include "app/window/frame_loop.hpp"
#include "app/window/gl_probe_process.hpp"
#include "app/window/renderer_choice.hpp"
#include "app/window/stand_in_screens.hpp"
#include "app/window/window_settings.hpp"
#include "game/game.hpp"
#include "game/state/save_record.hpp"
#include "platform/data_folder.hpp"
#include "platform/file_ops.hpp"
#include "platform/sdl_application.hpp"
#include "platform/sdl_browser.hpp"
#include "platform/sdl_sound.hpp"
#include "platform/service_settings.hpp"
#include "platform/simulated_extensions.hpp"
#include "platform/store_lock.hpp"
#include "platform/system_network.hpp"
#include "platform/unsupported_extensions.hpp"
#include "runtime/content_loader.hpp"

namespace app {
namespace {

// The stand-ins that run, by their own types, for the window to show them.
struct StandInViews {
    // Null where the unsupported service runs instead. PlatformServices owns the objects, so these
    // pointers hold only as long as it does.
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
    // Stays valid after the return: turning the pointer into a unique_ptr of the base type moves
    // ownership, not the object.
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
    services.sound = std::make_unique<platform::SdlSoundPlayer>(*services.log);
    // The callback only queues an event, so the change is delivered later, when handle meets that
    // event under the game lock; SDL_PushEvent may be called from any thread.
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

// The platform's code of a key.
platform::Key keyOf(SDL_Keycode sym) {
    return sym == SDLK_AC_BACK ? platform::Key::Back : platform::Key::Other;
}

// F11 and Alt+Enter: fullscreen on and off.
bool togglesFullscreen(const SDL_KeyboardEvent& key) {
    if (key.repeat) return false;
    return key.keysym.sym == SDLK_F11 ||
           ((key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER) &&
            (key.keysym.mod & KMOD_ALT) != 0);
}

// Keeps what the window's events leave behind: whether the game is active, whether the picture
// must be presented again and whether render targets were lost. SDL's event filter holds this
// object's address, so it must not be copied or moved, and the destructor takes the filter off
// before the object goes.
class WindowLoop {
  public:
    // A touch that a stand-in screen takes never reaches the stage.
    WindowLoop(SDL_Window* window, SDL_Renderer* renderer, game::Game& game,
               platform::PlatformServices& services, Uint32 networkEvent, StandInScreens& standIns,
               WindowSettings& settings)
        : window_(window),
          renderer_(renderer),
          game_(game),
          services_(services),
          networkEvent_(networkEvent),
          settings_(settings),
          input_([&standIns, &game](rt::Point p) {
              return standIns.press(p, game.runtime().clock().nowMs());
          }) {
        // Mobile systems may stop the application soon after telling it that it goes to the
        // background: that is handled as SDL reports it, not when the queue is next read.
        SDL_SetEventFilter(&WindowLoop::filter, this);
        refit();
    }
    ~WindowLoop() { SDL_SetEventFilter(nullptr, nullptr); }
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Held while the game runs a step, so that a filter called from another thread (as on
    // Android) waits for it; the same thread may take it again.
    std::recursive_mutex& gameLock() { return gameLock_; }
    const Letterbox& letterbox() const { return letterbox_; }

    // False when the application should end.
    bool handle(const SDL_Event& e) {
        const std::lock_guard lock(gameLock_);
        // Input goes first: an event that StageInput takes is looked at no further, but a touch
        // may have made the game ask to quit.
        if (input_.handle(e, letterbox_, game_.runtime().stage())) {
            return !services_.app->quitRequested();
        }
        if (e.type == networkEvent_) {
            services_.network->deliverPendingChange();
            return true;
        }
        switch (e.type) {
            case SDL_QUIT:
                // With a handler set, the handler decides, and the loop goes on unless a quit was
                // requested by the time this call returns. Without one the application is told to
                // quit directly.
                if (services_.app->handlers.quitRequest) {
                    services_.app->sendQuitRequest();
                } else {
                    services_.app->quit();
                }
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
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        refit();
                        needsPresent_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:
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
                if (togglesFullscreen(e.key)) {
                    toggleFullscreen();
                    break;
                }
                services_.app->sendKey(keyOf(e.key.keysym.sym));
                // The key goes out first, while the game still counts as active; a later focus,
                // restored or shown event activates it again.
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
    // Static because SDL takes a plain function pointer; the object comes back through self. SDL
    // calls it as an event is about to join the queue: 0 drops the event, which has been dealt
    // with here, and 1 lets it through to handle.
    static int SDLCALL filter(void* self, SDL_Event* e) {
        auto& loop = *static_cast<WindowLoop*>(self);
        switch (e->type) {
            case SDL_APP_WILLENTERBACKGROUND: {
                const std::lock_guard lock(loop.gameLock_);
                loop.deactivate();
                return 0;
            }
            case SDL_APP_DIDENTERFOREGROUND: {
                const std::lock_guard lock(loop.gameLock_);
                loop.activate();
                return 0;
            }
            default:
                return 1;
        }
    }

    void deactivate() {
        // Losing focus and being minimised often come together; the flag lets only the first one
        // send a deactivation, and an activation is sent only after one. It starts as true, so the
        // shown and focus events of a fresh window send nothing by themselves.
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

    // The letterbox for the window's size now; the windowed size is remembered.
    void refit() {
        letterbox_ = letterboxOf(renderer_);
        // Skipped in fullscreen, so the stored size stays the one to return to: a 1280 x 720
        // window made fullscreen on a 1920 x 1080 display leaves 1280 x 720 in the settings. The
        // desktop fullscreen flag contains this bit, so the test covers it.
        if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
            SDL_GetWindowSize(window_, &settings_.width, &settings_.height);
        }
    }

    void toggleFullscreen() {
        const bool on = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0;
        if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            services_.log->write(std::string("window: cannot change fullscreen: ") +
                                 SDL_GetError());
            return;
        }
        settings_.fullscreen = on;
        needsPresent_ = true;
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    game::Game& game_;
    platform::PlatformServices& services_;
    Uint32 networkEvent_;
    WindowSettings& settings_;
    // Recursive, since SDL runs the filter on whichever thread adds the event, and that thread may
    // already hold the lock.
    std::recursive_mutex gameLock_;
    Letterbox letterbox_;
    bool active_ = true;
    bool needsPresent_ = true;
    bool targetsLost_ = false;
    StageInput input_;
};

// The window and its renderer, drawn the cheapest way the display offers.
struct WindowAndRenderer {
    // Declared before the renderer, so that the renderer is released first.
    WindowPtr window;
    render::RendererPtr renderer;
    FrameDrawer::Keeping keeping = FrameDrawer::Keeping::OwnTarget;
    bool vsync = false;
};

// What OpenGL the display offers, from the settings while the video driver is the same; else
// asked in a process of its own, and here only when that cannot answer.
std::string glRendererFor(WindowSettings& settings) {
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string videoDriver = driver ? driver : "";
    // The stored answer belongs to one video driver: after a change from X11 to Wayland the
    // question is asked anew.
    if (settings.glProbe && settings.glProbe->videoDriver == videoDriver) {
        return settings.glProbe->renderer;
    }
    // On Linux this path leads to the running executable, so the child is the same program.
    std::optional<std::string> answer = probeGlInOwnProcess("/proc/self/exe");
    // Only a missing answer leads here; an empty string means no OpenGL and is kept as it is.
    if (!answer) answer = probeGlRenderer();
    settings.glProbe = WindowSettings::GlProbe{videoDriver, *answer};
    return settings.glProbe->renderer;
}

std::optional<WindowAndRenderer> openWindow(const WindowOptions& options, WindowSettings& settings,
                                            platform::DebugLog& log) {
    // An explicit choice needs no probe, so it neither starts a child nor touches the stored
    // answer.
    const std::string glRenderer =
        options.renderer == RendererChoice::Auto ? glRendererFor(settings) : std::string();
    const Chosen chosen = choosePath(options.renderer, glRenderer);
    if (chosen.software) prepareSoftwareWindow();
    WindowAndRenderer out;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    out.window.reset(SDL_CreateWindow("Escape Room", SDL_WINDOWPOS_CENTERED_DISPLAY(0),
                                      SDL_WINDOWPOS_CENTERED_DISPLAY(0), settings.width,
                                      settings.height, flags));
    if (!out.window) {
        std::cerr << "escape-room: cannot open a window: " << SDL_GetError() << "\n";
        return std::nullopt;
    }
    SDL_Window* window = out.window.get();
    if (chosen.software) {
        out.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
        if (out.renderer) out.keeping = FrameDrawer::Keeping::WindowSurface;
    } else {
        // Render targets keep the finished picture, so that a frame draws only what changed.
        out.renderer.reset(SDL_CreateRenderer(
            window, -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
        if (!out.renderer) {
            out.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
        }
    }
    // Last resort for either branch. Keeping stays at OwnTarget here, as WindowSurface is set only
    // when the software path was chosen and its renderer was made at once.
    if (!out.renderer) out.renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
    if (!out.renderer) {
        std::cerr << "escape-room: cannot render: " << SDL_GetError() << "\n";
        return std::nullopt;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(out.renderer.get(), &info);
    // Read back from the renderer, since the flags asked for are not a promise; without vsync
    // runWindow has to time its frames by waiting.
    out.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    log.write("window: drawn with " + chosen.why + "; SDL renderer \"" +
              std::string(info.name ? info.name : "?") + "\"");
    return out;
}

constexpr double kFrameMs = 1000.0 / 60;

}  // namespace

int runWindow(const WindowOptions& options) {
    // The content loads on a second thread while SDL starts, one of the longest steps of a cold
    // start. The thread shares nothing and is joined before the game is made.
    auto content = std::async(std::launch::async, [folder = options.paths.content] {
        return rt::loadContentFolder(folder);
    });
    // Declared before the services, the game and the window, so it outlives them on every way out
    // of the function.
    SdlSession sdl;
    if (!sdl.ok) {
        std::cerr << "escape-room: cannot start SDL: " << SDL_GetError() << "\n";
        // Returning here still waits for the loading thread, as the future of std::async joins it
        // in its destructor.
        return 1;
    }
    // Keeps SDL from making touch events out of mouse events, so that one click does not arrive
    // twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const Uint32 networkEvent = SDL_RegisterEvents(1);
    platform::ServiceSettings settings;
    try {
        settings = platform::loadServiceSettings(options.paths.settingsFile());
    } catch (const platform::SettingsError& e) {
        std::cerr << "escape-room: settings: " << e.what() << "\n";
        // 2 stands for a fault in the settings or the content, 1 for the other failures that keep
        // the game from running.
        return 2;
    }
    platform::PlatformServices services;
    const StandInViews views = makeServices(services, options, std::move(settings), networkEvent);
    // One game per store, taken before anything reads or writes the store.
    const platform::StoreLock storeLock(services.storeFolder, game::kStoreName);
    if (storeLock.status() == platform::StoreLock::Status::HeldElsewhere) {
        std::cerr << "escape-room: the game is already running on the store in "
                  << services.storeFolder.string() << "\n";
        return 1;
    }
    if (storeLock.status() == platform::StoreLock::Status::Failed) {
        services.log->write("store: cannot lock " + storeLock.file().string() + ": " +
                            storeLock.error() + "; playing on without the lock");
    }

    std::unique_ptr<game::Game> game;
    try {
        // content.get() waits for the loading thread and rethrows what it threw, so a ContentError
        // from loading is caught here just like one from making the game.
        game = std::make_unique<game::Game>(
            services, game::GamePaths{options.paths.content, options.paths.assets}, content.get());
    } catch (const rt::ContentError& e) {
        std::cerr << "escape-room: content fault: " << e.what() << "\n";
        return 2;
    }

    const auto files = platform::makeSystemFileOps();
    const std::filesystem::path settingsFile = services.storeFolder / kWindowSettingsFile;
    WindowSettings windowSettings = readWindowSettings(*files, settingsFile, *services.log);
    std::optional<WindowAndRenderer> shown = openWindow(options, windowSettings, *services.log);
    if (!shown) return 1;
    FrameDrawer drawer(shown->renderer.get(), options.paths.fontRegular, options.paths.fontBold,
                       shown->keeping);

    game->start();
    services.app->sendInvoke({});
    StandInScreens standIns(views.ads, views.video, views.rating);
    // Declared after everything it refers to, so on the way out its destructor removes the filter
    // before the game, the window or the services go.
    WindowLoop loop(shown->window.get(), shown->renderer.get(), *game, services, networkEvent,
                    standIns, windowSettings);
    rt::Runtime& runtime = game->runtime();

    RealTimeStep step;
    double elapsedMs = 0;
    bool running = true;
    while (running) {
        // The waiting events are handled before the step, so this frame can already show their
        // effect.
        SDL_Event e;
        while (running && SDL_PollEvent(&e)) running = loop.handle(e);
        if (!running) break;

        bool presented = false;
        {
            const std::lock_guard lock(loop.gameLock());
            const double ms = step.takeMs();
            runtime.advanceMs(ms);
            elapsedMs += ms;
            if (services.app->quitRequested()) break;
            if (options.quitAfterMs && elapsedMs >= *options.quitAfterMs) break;

            if (loop.takeTargetsLost()) drawer.invalidate();
            presented = drawer.draw(runtime, loop.letterbox(), loop.takeNeedsPresent(),
                                    standIns.draw(runtime.clock().nowMs()));
        }
        // Presenting with vsync already waits for the display. Otherwise the wait below keeps the
        // loop from spinning: when peekMs gives 10, 16.67 - 10 is cut to 6 ms, and the floor of 1
        // covers a frame that is already due.
        if (!presented || !shown->vsync) {
            // Sleep until the next content frame is due, waking for any input.
            const int waitMs = std::max(1, static_cast<int>(kFrameMs - step.peekMs()));
            // The event that ends the wait is already off the queue, so it has to be handled here
            // or it would be lost.
            if (SDL_WaitEventTimeout(&e, waitMs)) running = loop.handle(e);
        }
    }
    // Every way out of the loop comes through here, while the early returns above write no window
    // settings.
    writeWindowSettings(*files, settingsFile, windowSettings, *services.log);
    return 0;
}

}  // namespace app
