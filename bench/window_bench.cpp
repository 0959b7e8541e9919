// The window's own path, as the game chooses it (bench/README: the true floor): where OpenGL is
// hardware its renderer, where it is software or missing SDL's software renderer on the window
// surface. A content frame of the game as the window loop does it, against presenting one
// finished picture on the same path, in CPU time of the whole process (GL's own threads too),
// and the cold start to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <future>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/render/frame_painter.hpp"
#include "app/render/screenshot.hpp"
#include "app/window/frame_loop.hpp"
#include "app/window/renderer_choice.hpp"
#include "bench_registry.hpp"
#include "runtime/content_loader.hpp"
#include "screens.hpp"

namespace bench {
namespace {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// The path the window takes on this machine, asked once.
const app::Chosen& windowPath() {
    static const app::Chosen kChosen = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return app::Chosen{true, "no video"};
        const app::Chosen chosen =
            app::choosePath(app::RendererChoice::Auto, app::probeGlRenderer());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return chosen;
    }();
    return kChosen;
}

// SDL's video, a window and its renderer made as the game makes them.
class Window {
  public:
    Window() : software_(windowPath().software) {
        if (software_) app::prepareSoftwareWindow();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        window_.reset(SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       render::kStageWidthPx, render::kStageHeightPx,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) throw std::runtime_error(SDL_GetError());
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           software_ ? SDL_RENDERER_SOFTWARE
                                                     : SDL_RENDERER_ACCELERATED |
                                                           SDL_RENDERER_PRESENTVSYNC |
                                                           SDL_RENDERER_TARGETTEXTURE));
        if (!renderer_) throw std::runtime_error(SDL_GetError());
    }
    ~Window() {
        renderer_.reset();
        window_.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }
    SDL_Window* window() const { return window_.get(); }
    bool software() const { return software_; }
    app::FrameDrawer::Keeping keeping() const {
        return software_ ? app::FrameDrawer::Keeping::WindowSurface
                         : app::FrameDrawer::Keeping::OwnTarget;
    }
    std::string name() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        return std::string(info.name ? info.name : "?") +
               (software_ ? " on the window surface" : "") + "; " + windowPath().why;
    }
    static void pumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }

  private:
    bool software_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    render::RendererPtr renderer_;
};

constexpr int kFramesPerScreen = 60;

// The process's peak resident memory (VmHWM), in MB; 0 where the system does not say.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    double kb = 0;
    while (status >> key) {
        if (key == "VmHWM:") {
            status >> kb;
            break;
        }
        status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return kb / 1024;
}

std::unique_ptr<Window> openWindow(benchmark::State& state) {
    try {
        return std::make_unique<Window>();
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("no window: ") + e.what()).c_str());
        return nullptr;
    }
}

// One pass of the window's loop: events, a content frame, what changed drawn and presented,
// the pointer's look.
void windowFrame(benchmark::State& state, const Screen& screen) {
    ScreenRun run(screen);
    auto window = openWindow(state);
    if (!window) return;
    app::FrameDrawer drawer(window->renderer(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD,
                            window->keeping());
    const app::Letterbox box = app::letterboxOf(window->renderer());
    drawer.draw(run.runtime(), box, true);
    // The frames that presented and those that rested, apart (process CPU time, microseconds).
    // One reading of the clock a frame (each is a system call): a frame ends where the next
    // begins.
    double presented = 0, shownUs = 0, restUs = 0;
    std::clock_t before = std::clock();
    for (auto _ : state) {
        Window::pumpEvents();
        run.frame();
        const bool shown = drawer.draw(run.runtime(), box, false);
        const std::clock_t after = std::clock();
        const double us = 1e6 * static_cast<double>(after - before) / CLOCKS_PER_SEC;
        before = after;
        (shown ? shownUs : restUs) += us;
        if (shown) ++presented;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["presented"] = benchmark::Counter(presented, benchmark::Counter::kAvgIterations);
    if (presented > 0) state.counters["shown_us"] = shownUs / presented;
    if (frames > presented) state.counters["rest_us"] = restUs / (frames - presented);
    state.SetLabel(window->name());
}

// The floor: one finished picture presented, the cheapest way the path offers: on the window
// surface, the picture copied in and the surface sent to the display; with a GPU renderer,
// the picture copied from its texture and presented.
void BM_WindowPresentFinishedPicture(benchmark::State& state) {
    ScreenRun run(screenNamed("scene1"));
    auto window = openWindow(state);
    if (!window) return;
    render::SdlRenderer drawer(window->renderer(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
    render::FramePainter painter(window->renderer(), drawer);
    painter.paint(run.runtime().drawList(), render::kStageWidthPx, render::kStageHeightPx);
    SDL_Renderer* sdl = window->renderer();
    if (window->software()) {
        painter.copyToWindow();
        SDL_RenderFlush(sdl);
        SDL_Surface* shown = SDL_GetWindowSurface(window->window());
        const render::SurfacePtr picture(SDL_ConvertSurface(shown, shown->format, 0));
        for (auto _ : state) {
            Window::pumpEvents();
            SDL_BlitSurface(picture.get(), nullptr, shown, nullptr);
            SDL_UpdateWindowSurface(window->window());
        }
    } else {
        for (auto _ : state) {
            Window::pumpEvents();
            SDL_RenderCopy(sdl, painter.target(), nullptr, nullptr);
            SDL_RenderPresent(sdl);
        }
    }
    state.SetLabel(window->name());
}

// The window's peak memory through the whole game: every screen, scene, close-up and state of
// the tour drawn as the window draws it, a second of frames each. The process's own peak, so
// run on its own (--benchmark_filter=Window/every_screen); `start_rss_mb` is what it held before.
void BM_WindowEveryScreen(benchmark::State& state) {
    state.counters["start_rss_mb"] = peakResidentMb();
    for (auto _ : state) {
        tour::GameSession session(tour::repositoryFolders());
        auto window = openWindow(state);
        if (!window) return;
        app::FrameDrawer drawer(window->renderer(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD,
                                window->keeping());
        const app::Letterbox box = app::letterboxOf(window->renderer());
        int screens = 0;
        tour::visitEveryScreen(session, [&](const std::string&) {
            for (int frame = 0; frame < kFramesPerScreen; ++frame) {
                Window::pumpEvents();
                session.runtime().advanceFrames(1);
                drawer.draw(session.runtime(), box, frame == 0);
            }
            ++screens;
            return true;
        });
        state.counters["screens"] = screens;
        state.SetLabel(window->name());
    }
    state.counters["peak_rss_mb"] = peakResidentMb();
}

// From nothing to the first frame on screen, as the game starts: the content loading beside
// SDL's video, the window and its renderer, the fonts, the game made and started, the first
// frame drawn and presented.
void BM_ColdStartToFirstFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    double windowMs = 0, waitMs = 0, gameMs = 0, frameMs = 0;
    std::string name;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        auto content = std::async(std::launch::async, [] {
            return rt::loadContentFolder(tour::repositoryFolders().content);
        });
        auto window = openWindow(state);
        if (!window) return;
        app::FrameDrawer drawer(window->renderer(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD,
                                window->keeping());
        const auto t1 = Clock::now();
        rt::SymbolLibrary library = content.get();
        const auto t2 = Clock::now();
        tour::GameSession session(tour::repositoryFolders(), std::move(library));
        const auto t3 = Clock::now();
        drawer.draw(session.runtime(), app::letterboxOf(window->renderer()), true);
        const auto t4 = Clock::now();
        windowMs += ms(t1 - t0), waitMs += ms(t2 - t1), gameMs += ms(t3 - t2),
            frameMs += ms(t4 - t3);
        name = window->name();
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["window_renderer_ms"] = benchmark::Counter(windowMs, average);
    state.counters["content_wait_ms"] = benchmark::Counter(waitMs, average);
    state.counters["game_ms"] = benchmark::Counter(gameMs, average);
    state.counters["first_frame_ms"] = benchmark::Counter(frameMs, average);
    state.SetLabel(name);
}

}  // namespace

void registerWindowBenchmarks() {
    for (const Screen& screen : screens()) {
        const char* name = screen.name.c_str();
        auto* b = benchmark::RegisterBenchmark(
            (std::string("Window/") + name + "/frame").c_str(),
            [&screen](benchmark::State& s) { windowFrame(s, screen); });
        b->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
        if (screen.frames > 0) b->Iterations(screen.frames);
    }
    benchmark::RegisterBenchmark("Window/every_screen", BM_WindowEveryScreen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("Window/floor", BM_WindowPresentFinishedPicture)
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("Startup/first_frame", BM_ColdStartToFirstFrame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}

}  // namespace bench
