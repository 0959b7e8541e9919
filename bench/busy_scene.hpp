// A busy scene of 500 shapes shared by the benchmarks: boxes, knobs, outlines, trim and labels.
#pragma once

#include <cmath>
#include <deque>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "runtime/draw_list.hpp"
#include "runtime/runtime.hpp"

namespace bench {

using rt::Color;
using rt::Matrix;
using rt::Shape;
using rt::ShapeKind;

// 500 shapes as a room might have them: boxes, knobs, outlines, trim and labels.
struct BusyScene {
    // Where each shape lies on the stage, as a display object would hold it.
    struct Placed {
        double x, y, scaleX, scaleY, rotation, alpha;
        bool glow;
    };
    // A deque, since push_back never moves the elements already there: list keeps a pointer to
    // each shape, and a growing vector would leave those pointers dangling. A copied BusyScene
    // would still point into the shapes of the first.
    std::deque<Shape> shapes;
    std::vector<Placed> placed;
    rt::DrawList list;

    BusyScene() {
        // The fixed seed gives the same scene on every run, so timings can be compared. All shapes
        // draw from this one stream in turn, so a draw added or dropped changes everything after
        // it.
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
                // The four boxes differ: 0 is square with an outline, 1 rounded with an outline, 2
                // square and bare, 3 rounded and translucent.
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
                    // Two corners per arm, pi / arms apart: 5 arms give 10 corners at steps of 36
                    // degrees. For pick 6 the odd corners are pulled in to 0.45 of the radius and
                    // make a star; for pick 7 all lie on one circle and make a regular polygon.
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
            // Text falls on i = 9, 19, 29 and so on, and of these 9, 39, 69... are turned, so 33
            // of the 50 labels stay upright. The kind is read from the stored shape because s has
            // been moved from.
            const bool turned = shapes.back().kind != ShapeKind::Text || i % 30 == 9;
            const double x = 20 + 760 * unit(rng), y = 20 + 460 * unit(rng);
            const double sx = 0.8 + 0.6 * unit(rng), sy = 0.8 + 0.6 * unit(rng);
            const double rotation = turned ? 360 * unit(rng) - 180 : 0;
            placed.push_back({x, y, sx, sy, rotation, i % 13 == 0 ? 0.6 : 1.0, i % 50 == 0});
            list.push_back({&shapes.back(), nullptr, Matrix::compose(x, y, sx, sy, rotation),
                            placed.back().alpha, placed.back().glow});
        }
    }
};

inline const BusyScene& busyScene() {
    static const BusyScene kScene;  // built once, never changed
    return kScene;
}

// The busy scene as content: one clip symbol per shape, every tenth one playing a two-frame
// keyframed wobble, so that advancing has timelines to run.
inline rt::SymbolLibrary busySceneLibrary() {
    const BusyScene& scene = busyScene();
    rt::SymbolLibrary library;
    auto root = std::make_unique<rt::Symbol>();
    root->name = "Root";
    for (std::size_t i = 0; i < scene.shapes.size(); ++i) {
        auto piece = std::make_unique<rt::Symbol>();
        piece->name = "Piece" + std::to_string(i);
        piece->art.push_back({scene.shapes[i], 1, 1});
        rt::Placement p;
        p.name = "p" + std::to_string(i);
        // The plain pointer is taken before the symbol moves into the library. It stays good, as
        // moving a unique_ptr leaves the object where it is.
        p.symbol = piece.get();
        const auto& at = scene.placed[i];
        p.x = at.x, p.y = at.y, p.scaleX = at.scaleX, p.scaleY = at.scaleY;
        p.rotation = at.rotation, p.alpha = at.alpha;
        root->children.push_back(p);
        library.emplace(piece->name, std::move(piece));
    }
    auto wobble = std::make_unique<rt::Symbol>();
    wobble->name = "Wobble";
    wobble->frames = 2;
    wobble->autoplay = true;
    rt::Placement inner;
    inner.name = "inner";
    inner.symbol = library.at("Piece0").get();
    inner.lastFrame = 2;
    // The piece stands at x 0 on frame 1 and at x 3 on frame 2.
    inner.keys = {{1, {.x = 0.0}}, {2, {.x = 3.0}}};
    wobble->children.push_back(inner);
    // The size is read again on each pass while the body adds children, so the loop runs past the
    // first 500: 50 passes bring it to 550, then i = 500 to 550 add 6 more, copies of copies. That
    // makes 556, the count main.cpp prints for the busy scene.
    for (std::size_t i = 0; i < root->children.size(); i += 10) {
        // A copy, not a reference, because push_back may move the children. It keeps the place,
        // scale, turn and alpha, but each one shows Piece0 through the wobble.
        rt::Placement w = root->children[i];
        w.name = "w" + std::to_string(i);
        w.symbol = wobble.get();
        root->children.push_back(w);
    }
    library.emplace("Wobble", std::move(wobble));
    library.emplace("Root", std::move(root));
    return library;
}

// The busy scene on a stage: its 500 shapes as clips and the wobbling copies of every tenth one.
struct BusyStage {
    rt::Runtime runtime{busySceneLibrary(), rt::ClassRegistry{}};
    BusyStage() { runtime.start("Root"); }
};

}  // namespace bench
