// Translucent colour blended over a large rectangle, as a glow over the stage: SDL's software
// renderer against blendRect's steps, plain and AVX2 (where the machine has it); and opaque
// colour stored over it, as a page box, by fillRect's steps.
#include <benchmark/benchmark.h>

#include "app/render/pixel_blend.hpp"
#include "app/render/sdl_handles.hpp"

namespace {

constexpr SDL_Rect kArea{13, 7, 640, 420};  // 268,800 pixels, rows starting off a vector step
constexpr SDL_Color kGlow{255, 232, 40, 115};

render::SurfacePtr stage() {
    return render::SurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGB888));
}

void BM_BlendRectSdl(benchmark::State& state) {
    const render::SurfacePtr surface = stage();
    const render::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), kGlow.r, kGlow.g, kGlow.b, kGlow.a);
    for (auto _ : state) {
        SDL_RenderFillRect(renderer.get(), &kArea);
        SDL_RenderFlush(renderer.get());
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kArea.w * kArea.h);
}
BENCHMARK(BM_BlendRectSdl)->Unit(benchmark::kMicrosecond);

void BM_BlendRect(benchmark::State& state) {
    const auto steps = static_cast<render::BlendSteps>(state.range(0));
    if (!render::canRun(steps)) {
        state.SkipWithError("this machine cannot run these steps");
        return;
    }
    const render::SurfacePtr surface = stage();
    for (auto _ : state) {
        render::blendRect(surface.get(), kArea, kGlow, steps);
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kArea.w * kArea.h);
}
BENCHMARK(BM_BlendRect)
    ->ArgName("avx2")
    ->Arg(static_cast<int>(render::BlendSteps::Plain))
    ->Arg(static_cast<int>(render::BlendSteps::Avx2))
    ->Unit(benchmark::kMicrosecond);

void BM_FillRect(benchmark::State& state) {
    const auto steps = static_cast<render::BlendSteps>(state.range(0));
    if (!render::canRun(steps)) {
        state.SkipWithError("this machine cannot run these steps");
        return;
    }
    const render::SurfacePtr surface = stage();
    for (auto _ : state) {
        render::fillRect(surface.get(), kArea, kGlow, steps);
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kArea.w * kArea.h);
}
BENCHMARK(BM_FillRect)
    ->ArgName("avx2")
    ->Arg(static_cast<int>(render::BlendSteps::Plain))
    ->Arg(static_cast<int>(render::BlendSteps::Avx2))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
