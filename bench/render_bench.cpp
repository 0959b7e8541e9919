// The SDL renderer on a busy scene, in software at 800 x 500: through the draw list (tessellating
// every frame) against replaying the same triangles, built once, straight into SDL_RenderGeometry.
#include <benchmark/benchmark.h>

#include "app/render/screenshot.hpp"
#include "busy_scene.hpp"

namespace {

const bench::BusyScene& scene() {
    return bench::busyScene();
}

render::SoftwareCanvas makeCanvas() {
    return render::SoftwareCanvas(ER_BENCH_FONT, ER_BENCH_FONT_BOLD);
}

// (a) What a frame costs: the draw list tessellated and drawn.
void BM_RenderDisplayList(benchmark::State& state) {
    render::SoftwareCanvas canvas = makeCanvas();
    canvas.draw(scene().list);  // warm the text cache, as any frame after the first
    for (auto _ : state) {
        canvas.draw(scene().list);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
    state.counters["shapes"] = static_cast<double>(scene().list.size());
}
BENCHMARK(BM_RenderDisplayList)->Unit(benchmark::kMillisecond);

// (b) The floor: the same triangles, built once, handed straight to SDL_RenderGeometry.
void BM_RenderPrebuiltGeometry(benchmark::State& state) {
    render::SoftwareCanvas canvas = makeCanvas();
    const render::SdlRenderer::Geometry geometry = canvas.renderer().build(scene().list, 1, 1);
    SDL_Renderer* sdl = canvas.sdlRenderer();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        render::SdlRenderer::submit(sdl, geometry);
        SDL_RenderFlush(sdl);
        benchmark::DoNotOptimize(canvas.surface()->pixels);
    }
    state.counters["triangles"] = static_cast<double>(geometry.indices.size() / 3);
    state.counters["batches"] = static_cast<double>(geometry.batches.size());
}
BENCHMARK(BM_RenderPrebuiltGeometry)->Unit(benchmark::kMillisecond);

// The part of (a) that (b) leaves out: walking the list and tessellating, no drawing.
void BM_BuildGeometry(benchmark::State& state) {
    render::SoftwareCanvas canvas = makeCanvas();
    canvas.renderer().build(scene().list, 1, 1);
    for (auto _ : state) {
        const auto& geometry = canvas.renderer().build(scene().list, 1, 1);
        benchmark::DoNotOptimize(geometry.vertices.data());
    }
}
BENCHMARK(BM_BuildGeometry)->Unit(benchmark::kMicrosecond);

}  // namespace
