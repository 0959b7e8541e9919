// Pixels written straight into the window's surface. Translucent colour blended over a large
// rectangle, as a glow over the stage: SDL's software renderer against blendRect's steps, plain
// and AVX2 (where the machine has it); opaque colour stored over it, as a page box, by
// fillRect's steps. And a page of body text stamped as the renderer stamps it, opaque and faded.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "app/render/pixel_blend.hpp"
#include "app/render/sdl_handles.hpp"
#include "app/render/text_cache.hpp"
#include "app/render/text_stamp.hpp"

namespace {

// 640 x 420 from (13, 7) ends at (653, 427), inside the 800 x 500 surface, so nothing is clipped.
// A row starts 13 x 4 = 52 bytes in, not a multiple of the 32 bytes an AVX2 register holds.
constexpr SDL_Rect kArea{13, 7, 640, 420};  // 268,800 pixels, rows starting off a vector step
constexpr SDL_Color kGlow{255, 232, 40, 115};

render::SurfacePtr stage() {
    // RGB888 takes 32 bits a pixel in SDL, the top byte unused, so a pixel is one whole word with
    // no alpha of its own.
    return render::SurfacePtr(
        SDL_CreateRGBSurfaceWithFormat(0, 800, 500, 32, SDL_PIXELFORMAT_RGB888));
}

void BM_BlendRectSdl(benchmark::State& state) {
    const render::SurfacePtr surface = stage();
    // Made after the surface and so destroyed before it, as it draws into the surface's memory.
    const render::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    // SDL's default mode stores the colour as it is; without this line no blending would be timed.
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), kGlow.r, kGlow.g, kGlow.b, kGlow.a);
    for (auto _ : state) {
        SDL_RenderFillRect(renderer.get(), &kArea);
        // SDL may only queue the fill, so the flush makes the drawing happen inside the timed
        // loop.
        SDL_RenderFlush(renderer.get());
        benchmark::DoNotOptimize(surface->pixels);
    }
    // One item is one pixel, so items per second read as pixels per second.
    state.SetItemsProcessed(state.iterations() * kArea.w * kArea.h);
}
BENCHMARK(BM_BlendRectSdl)->Unit(benchmark::kMicrosecond);

// The area drawn by `draw` in the steps the benchmark's argument names.
template <class Draw>
void rectInSteps(benchmark::State& state, Draw draw) {
    const auto steps = static_cast<render::BlendSteps>(state.range(0));
    // Checked before anything is drawn, since AVX2 instructions on a machine without them would
    // end the whole program. This way only the one run is reported as an error and the rest go on.
    if (!render::canRun(steps)) {
        state.SkipWithError("this machine cannot run these steps");
        return;
    }
    const render::SurfacePtr surface = stage();
    for (auto _ : state) {
        draw(surface.get(), steps);
        benchmark::DoNotOptimize(surface->pixels);
    }
    state.SetItemsProcessed(state.iterations() * kArea.w * kArea.h);
}

void eachSteps(benchmark::internal::Benchmark* b) {
    b->ArgName("avx2")
        ->Arg(static_cast<int>(render::BlendSteps::Plain))
        ->Arg(static_cast<int>(render::BlendSteps::Avx2))
        ->Unit(benchmark::kMicrosecond);
}

void BM_BlendRect(benchmark::State& state) {
    rectInSteps(state, [](SDL_Surface* surface, render::BlendSteps steps) {
        render::blendRect(surface, kArea, kGlow, steps);
    });
}
BENCHMARK(BM_BlendRect)->Apply(eachSteps);

// Same area and colour as BM_BlendRect, so the gap between the two shows what blending costs over
// storing.
void BM_FillRect(benchmark::State& state) {
    rectInSteps(state, [](SDL_Surface* surface, render::BlendSteps steps) {
        render::fillRect(surface, kArea, kGlow, steps);
    });
}
BENCHMARK(BM_FillRect)->Apply(eachSteps);

// A page of the instructions' body text: twelve lines of about 470 pixels.
constexpr const char* kPage =
    "Look around each room for things that can be picked up. Click\n"
    "on them and they go into the bag at the bottom of the screen.\n"
    "Drag a thing from the bag onto something in the room to use it\n"
    "there, or onto another thing in the bag to put the two together.\n"
    "Some things show more when you look closer: click one in the bag\n"
    "to turn it over in your hands, and read what is written on it.\n"
    "The arrows at the edges of the screen lead to the other walls.\n"
    "Numbers and symbols found on the walls open the locks you meet;\n"
    "write them down, for the same clue may be wanted again later.\n"
    "When you are stuck, walk every wall once more and try each thing\n"
    "in the bag on whatever looks as if it could open, turn or move.\n"
    "The game keeps your progress, so you may stop and come back.\n";

void BM_StampText(benchmark::State& state) {
    // The first argument is the fade, 255 for none and 128 for about half; the second picks the
    // steps, as the only argument does in rectInSteps.
    const auto alpha = static_cast<std::uint8_t>(state.range(0));
    const auto steps = static_cast<render::BlendSteps>(state.range(1));
    if (!render::canRun(steps)) {
        state.SkipWithError("this machine cannot run these steps");
        return;
    }
    const render::SurfacePtr surface = stage();
    const render::RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    render::TextCache cache(renderer.get(), ER_BENCH_FONT, ER_BENCH_FONT_BOLD, {});
    const render::TextCache::Texture page =
        cache.get(kPage, 16, false, rt::TextAlign::Left, {52, 38, 30, 255}, true);
    // The loop dereferences coverage, so a page without one has to stop here.
    if (!page.coverage) {
        state.SkipWithError("the page is not one colour");
        return;
    }
    const SDL_Rect whole{0, 0, surface->w, surface->h};
    for (auto _ : state) {
        render::stampText(surface.get(), *page.coverage, {163, 60}, whole, alpha, steps);
        benchmark::DoNotOptimize(surface->pixels);
    }
    std::int64_t covered = 0;
    // Counts the pixels with any ink: coverage 0, 40, 255, 0 gives 2. These are the items, so
    // empty space between letters does not flatter the rate. Counting after the loop keeps it out
    // of the timing.
    for (const std::uint8_t c : page.coverage->coverage) covered += c != 0;
    state.SetItemsProcessed(state.iterations() * covered);
    state.counters["steps"] = static_cast<double>(page.coverage->steps.size());
    state.counters["covered"] = static_cast<double>(covered);
    // All entries, empty ones included, so covered / stepped is the share that has ink.
    state.counters["stepped"] = static_cast<double>(page.coverage->coverage.size());
}
// Two alphas times two kinds of steps make four runs. The lists must stay in the order in which
// range(0) and range(1) read them.
BENCHMARK(BM_StampText)
    ->ArgNames({"alpha", "avx2"})
    ->ArgsProduct({{255, 128},
                   {static_cast<int>(render::BlendSteps::Plain),
                    static_cast<int>(render::BlendSteps::Avx2)}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
