// The SDL renderer on a busy scene, in software at 800 x 500: the display list's draw list
// (tessellation cached, transformed every frame) against replaying the same triangles, built
// once, straight into SDL. Both draw the same list.
#include <benchmark/benchmark.h>

#include "app/render/screenshot.hpp"
#include "busy_scene.hpp"

namespace {

render::SoftwareCanvas makeCanvas() {
    return render::SoftwareCanvas(ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
}

// (a) What a whole redraw costs: the draw list built and drawn.
void BM_RenderDisplayList(benchmark::State& state) {
    const bench::BusyStage stage;
    const rt::DrawList list = stage.runtime.drawList();
    render::SoftwareCanvas canvas = makeCanvas();
    canvas.draw(list);  // warm the caches, as any frame after the first
    for (auto _ : state) {
        canvas.draw(list);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
    state.counters["commands"] = static_cast<double>(list.size());
}
BENCHMARK(BM_RenderDisplayList)->Unit(benchmark::kMillisecond);

// (b) The floor: the same triangles and rectangles, built once, handed straight to SDL.
void BM_RenderPrebuiltGeometry(benchmark::State& state) {
    const bench::BusyStage stage;
    const rt::DrawList list = stage.runtime.drawList();
    render::SoftwareCanvas canvas = makeCanvas();
    const render::SdlRenderer::Geometry geometry = canvas.renderer().build(list, 1, 1);
    SDL_Renderer* sdl = canvas.sdlRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        render::SdlRenderer::submit(sdl, geometry);
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
    state.counters["commands"] = static_cast<double>(list.size());
    state.counters["triangles"] = static_cast<double>(geometry.triangles());
    state.counters["batches"] = static_cast<double>(geometry.batches.size());
}
BENCHMARK(BM_RenderPrebuiltGeometry)->Unit(benchmark::kMillisecond);

// The part of (a) that (b) leaves out: walking the list and transforming, no drawing.
void BM_BuildGeometry(benchmark::State& state) {
    const bench::BusyStage stage;
    const rt::DrawList list = stage.runtime.drawList();
    render::SoftwareCanvas canvas = makeCanvas();
    canvas.renderer().build(list, 1, 1);
    for (auto _ : state) {
        const auto& geometry = canvas.renderer().build(list, 1, 1);
        benchmark::DoNotOptimize(geometry.vertices.data());
    }
}
BENCHMARK(BM_BuildGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace
