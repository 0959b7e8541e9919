// The SDL renderer on a busy scene, in software at 800 x 500: through the draw list (tessellating
// every frame) against replaying the same triangles, built once, straight into SDL_RenderGeometry.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <numbers>
#include <random>
#include <string>

#include "app/render/screenshot.hpp"

namespace {

using rt::Color;
using rt::Matrix;
using rt::Shape;
using rt::ShapeKind;

// 500 shapes as a room might have them: boxes, knobs, outlines, trim and labels.
struct BusyScene {
    std::deque<Shape> shapes;
    rt::DrawList list;

    BusyScene() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<double> unit(0, 1);
        auto colour = [&](std::uint8_t alpha) {
            return Color{static_cast<std::uint8_t>(rng() % 256),
                         static_cast<std::uint8_t>(rng() % 256),
                         static_cast<std::uint8_t>(rng() % 256), alpha};
        };
        static const char* const kWords[] = {"PLAY",    "Inventory", "00:42", "Hint",       "Back",
                                             "Level 3", "Drawer",    "Key",   "Code: 1942", "Menu"};
        for (int i = 0; i < 500; ++i) {
            Shape s;
            const int pick = i % 10;  // 4 rects, 2 ellipses, 2 polygons, 1 line, 1 text
            if (pick < 4) {
                s.kind = ShapeKind::Rect;
                s.x = -30, s.y = -20, s.w = 20 + 60 * unit(rng), s.h = 15 + 40 * unit(rng);
                s.radius = pick % 2 ? 6 : 0;
                s.fill = colour(pick == 3 ? 160 : 255);
                if (pick < 2) s.stroke = colour(255), s.lineWidth = 2;
            } else if (pick < 6) {
                s.kind = ShapeKind::Ellipse;
                s.x = -20, s.y = -15, s.w = 10 + 40 * unit(rng), s.h = 10 + 30 * unit(rng);
                s.fill = colour(255);
                if (pick == 5) s.stroke = colour(255), s.lineWidth = 3;
            } else if (pick < 8) {
                s.kind = ShapeKind::Poly;
                const int arms = 5 + static_cast<int>(rng() % 3);
                const double outer = 15 + 20 * unit(rng);
                for (int k = 0; k < 2 * arms; ++k) {
                    const double a = k * std::numbers::pi / arms;
                    const double r = (k % 2 && pick == 6) ? outer * 0.45 : outer;
                    s.points.push_back({r * std::cos(a), r * std::sin(a)});
                }
                s.fill = colour(255);
                s.stroke = colour(255);
            } else if (pick == 8) {
                s.kind = ShapeKind::Line;
                for (int k = 0; k < 4; ++k) s.points.push_back({k * 20.0, 20 * unit(rng)});
                s.stroke = colour(255);
                s.lineWidth = 2 + 4 * unit(rng);
            } else {
                s.kind = ShapeKind::Text;
                s.x = -60, s.y = -12, s.w = 120, s.h = 26;
                s.textSize = 12 + static_cast<double>(rng() % 3) * 6;
                s.text = kWords[rng() % std::size(kWords)];
                s.align = rt::TextAlign::Center;
                s.bold = rng() % 2 != 0;
                s.fill = colour(255);
            }
            shapes.push_back(std::move(s));
            const bool turned = shapes.back().kind != ShapeKind::Text || i % 30 == 9;
            const Matrix m =
                Matrix::compose(20 + 760 * unit(rng), 20 + 460 * unit(rng), 0.8 + 0.6 * unit(rng),
                                0.8 + 0.6 * unit(rng), turned ? 360 * unit(rng) - 180 : 0);
            list.push_back({&shapes.back(), nullptr, m, i % 13 == 0 ? 0.6 : 1.0, i % 50 == 0});
        }
    }
};

const BusyScene& scene() {
    static const BusyScene kScene;  // built once, never changed
    return kScene;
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
