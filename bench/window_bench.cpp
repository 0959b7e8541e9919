// The renderer the window actually uses (whatever SDL picks for the display, as the game asks
// for it), present included, measured in CPU time of the whole process: a content frame of the
// game against presenting one finished picture, and the cold start to the first frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/render/frame_painter.hpp"
#include "app/render/screenshot.hpp"
#include "bench_registry.hpp"
#include "runtime/content_loader.hpp"
#include "screens.hpp"

namespace bench {
namespace {

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

// SDL's video, a window and its renderer made as the game makes them.
class Window {
  public:
    Window() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        window_.reset(SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                       render::kStageWidthPx, render::kStageHeightPx,
                                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) throw std::runtime_error(SDL_GetError());
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
        if (!renderer_) {
            renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                               SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
        }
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
    std::string name() const {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        return info.name ? info.name : "?";
    }
    static void pumpEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
    }

  private:
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    render::RendererPtr renderer_;
};

std::unique_ptr<Window> openWindow(benchmark::State& state) {
    try {
        return std::make_unique<Window>();
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("no window: ") + e.what()).c_str());
        return nullptr;
    }
}

// One pass of the window's loop: events, a content frame, the cursor, what changed drawn.
void windowFrame(benchmark::State& state, const Screen& screen) {
    ScreenRun run(screen);
    auto window = openWindow(state);
    if (!window) return;
    render::SdlRenderer drawer(window->renderer(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
    render::FramePainter painter(window->renderer(), drawer);
    painter.show(run.runtime().drawList(), render::kStageWidthPx, render::kStageHeightPx, true);
    double presented = 0;
    for (auto _ : state) {
        Window::pumpEvents();
        run.frame();
        const rt::Stage& stage = run.runtime().stage();
        benchmark::DoNotOptimize(stage.buttonLookAt(stage.pointer()));
        if (painter.show(run.runtime().drawList(), render::kStageWidthPx, render::kStageHeightPx,
                         false)) {
            ++presented;
        }
    }
    state.counters["presented"] = benchmark::Counter(presented, benchmark::Counter::kAvgIterations);
    state.SetLabel(window->name());
}

// The floor: a finished picture presented.
void BM_WindowPresentFinishedPicture(benchmark::State& state) {
    ScreenRun run(screenNamed("scene1"));
    auto window = openWindow(state);
    if (!window) return;
    render::SdlRenderer drawer(window->renderer(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
    render::FramePainter painter(window->renderer(), drawer);
    painter.paint(run.runtime().drawList(), render::kStageWidthPx, render::kStageHeightPx);
    SDL_Renderer* sdl = window->renderer();
    for (auto _ : state) {
        Window::pumpEvents();
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        SDL_RenderCopy(sdl, painter.target(), nullptr, nullptr);
        SDL_RenderPresent(sdl);
    }
    state.SetLabel(window->name());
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
        render::SdlRenderer drawer(window->renderer(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
        const auto t1 = Clock::now();
        rt::SymbolLibrary library = content.get();
        const auto t2 = Clock::now();
        tour::GameSession session(tour::repositoryFolders(), std::move(library));
        const auto t3 = Clock::now();
        render::FramePainter painter(window->renderer(), drawer);
        painter.show(session.runtime().drawList(), render::kStageWidthPx, render::kStageHeightPx,
                     true);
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
    for (const char* name : {"scene1", "splash", "flyin"}) {
        const Screen& screen = screenNamed(name);
        auto* b = benchmark::RegisterBenchmark(
            (std::string("Window/") + name + "/frame").c_str(),
            [&screen](benchmark::State& s) { windowFrame(s, screen); });
        b->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();
        if (screen.frames > 0) b->Iterations(screen.frames);
    }
    benchmark::RegisterBenchmark("Window/floor", BM_WindowPresentFinishedPicture)
        ->Unit(benchmark::kMicrosecond)
        ->MeasureProcessCPUTime();
    benchmark::RegisterBenchmark("Startup/first_frame", BM_ColdStartToFirstFrame)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
}

}  // namespace bench
