// Each real screen in SDL's software renderer at 800 x 500: a content frame as the window does
// it (advance, repaint what changed), the screen's whole draw list redrawn, the same list drawn
// the plain way (plain_drawing.hpp), and the floor of copying one finished picture.
#include <benchmark/benchmark.h>

#include "app/render/frame_painter.hpp"
#include "app/render/screenshot.hpp"
#include "bench_registry.hpp"
#include "plain_drawing.hpp"
#include "screens.hpp"

namespace bench {
namespace {

render::SoftwareCanvas makeCanvas() {
    return render::SoftwareCanvas(ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
}

double damagedPixels(const render::FramePainter& painter) {
    double sum = 0;
    for (const rt::Rect& r : painter.lastDamage()) sum += r.width() * r.height();
    return sum;
}

// What the window does each content frame, drawing into memory instead of a window.
void frame(benchmark::State& state, const Screen& screen) {
    ScreenRun run(screen);
    render::SoftwareCanvas canvas = makeCanvas();
    render::FramePainter painter(canvas.sdlRenderer(), canvas.renderer());
    painter.show(run.runtime().drawList(), render::kStageWidthPx, render::kStageHeightPx, true);
    double painted = 0, pixels = 0;
    for (auto _ : state) {
        run.frame();
        if (painter.show(run.runtime().drawList(), render::kStageWidthPx, render::kStageHeightPx,
                         false)) {
            ++painted;
            pixels += damagedPixels(painter);
        }
    }
    state.counters["painted"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
    state.counters["damaged_px"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}

// The screen's whole draw list redrawn, as every frame was before damage tracking.
void full(benchmark::State& state, const Screen& screen) {
    ScreenRun run(screen);
    const rt::DrawList list = run.runtime().drawList();
    render::SoftwareCanvas canvas = makeCanvas();
    canvas.draw(list);  // text rendered once, as in any frame after the first
    for (auto _ : state) {
        canvas.draw(list);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
    const auto& geometry = canvas.renderer().build(list, 1, 1);
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["triangles"] = static_cast<double>(geometry.triangles());
    state.counters["rects"] = static_cast<double>(geometry.rects.size());
}

// The same list, drawn the cheapest plain way.
void plain(benchmark::State& state, const Screen& screen) {
    ScreenRun run(screen);
    const rt::DrawList list = run.runtime().drawList();
    render::SoftwareCanvas canvas = makeCanvas();
    const PlainDrawing drawing(canvas.sdlRenderer(), canvas.renderer(), list);
    SDL_Renderer* sdl = canvas.sdlRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        drawing.draw();
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["rects"] = static_cast<double>(drawing.rects());
    state.counters["textures"] = static_cast<double>(drawing.textures());
}

// The floor: one finished 800 x 500 picture copied.
void BM_CopyFinishedPicture(benchmark::State& state) {
    ScreenRun run(screenNamed("scene1"));
    render::SoftwareCanvas canvas = makeCanvas();
    canvas.draw(run.runtime().drawList());
    SDL_Renderer* sdl = canvas.sdlRenderer();
    const render::TexturePtr picture(SDL_CreateTextureFromSurface(sdl, canvas.surface()));
    for (auto _ : state) {
        SDL_RenderCopy(sdl, picture.get(), nullptr, nullptr);
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
}

}  // namespace

void registerScreenBenchmarks() {
    for (const Screen& screen : screens()) {
        auto* b =
            benchmark::RegisterBenchmark(("Screen/" + screen.name + "/frame").c_str(),
                                         [&screen](benchmark::State& s) { frame(s, screen); });
        b->Unit(benchmark::kMicrosecond);
        if (screen.frames > 0) b->Iterations(screen.frames);
        benchmark::RegisterBenchmark(("Screen/" + screen.name + "/full").c_str(),
                                     [&screen](benchmark::State& s) { full(s, screen); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Screen/" + screen.name + "/plain").c_str(),
                                     [&screen](benchmark::State& s) { plain(s, screen); })
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("Floor/copy_picture", BM_CopyFinishedPicture)
        ->Unit(benchmark::kMicrosecond);
}

}  // namespace bench
