/*
 * Turns a draw list into batches of triangles, rectangles and text stamps in output pixels, then
 * plays those batches to SDL in the order they were made. build() empties the shared geometry_,
 * reads the clip and target of a software renderer, and passes each visible command to addShape(),
 * which appends to geometry_; submit() then only reads that result. A primitive joins the last
 * batch when its state matches and otherwise opens a new one, so painting order is kept. The
 * queries about bounds, opaque areas and moves place shapes and text through the same helpers as
 * drawing, meshFor() and layoutText(), so that their answers agree with what is drawn.
 */
#include "app/render/sdl_renderer.hpp"

#include "app/render/pixel_blend.hpp"
#include "app/render/text_stamp.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace render {
namespace {

// The highlight of a glowing object: a soft yellow band along the inside of its outline.
constexpr rt::Color kGlowColor{255, 232, 40, 255};
constexpr double kGlowWidth = 7;          // stage units at most
constexpr double kGlowAlpha = 0.9;        // at the outline
constexpr double kGlowStrokeAlpha = 0.6;  // over lines and unfilled outlines

// Text without a fill is opaque black.
rt::Color textColor(const rt::DrawCommand& cmd) {
    return cmd.shape->fill.value_or(rt::Color{0, 0, 0, 255});
}

// The whole pixels a command drawing within `r` (output pixels) reaches: snapping and
// anti-aliasing may reach a pixel further.
rt::Rect reached(const rt::Rect& r) {
    // Padding an empty rectangle would turn a command that draws nothing into one that seems to
    // touch pixels.
    if (r.empty()) return r;
    // An extent of 10.4 to 20.2 becomes 9 to 22: out to whole pixels, then one more on each side.
    return {std::floor(r.left) - 1, std::floor(r.top) - 1, std::ceil(r.right) + 1,
            std::ceil(r.bottom) + 1};
}

// Whether text placed at `corners` copies its texture one texel a pixel.
bool oneToOne(const TextCache::Texture& tex, const rt::Point (&corners)[4]) {
    // Corners run clockwise from the top left, as placeLayout() writes them. Exact comparison
    // works because that method makes upright corners whole; a turned or mirrored quad fails one
    // of these tests.
    return corners[0].y == corners[1].y && corners[0].x == corners[3].x &&
           corners[1].x - corners[0].x == tex.width && corners[3].y - corners[0].y == tex.height;
}

// Rounds to the nearest value before clamping: 127.5 gives 128, 300 gives 255 and -3 gives 0.
std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

// A renderer's output surface made ready to be drawn into directly while this lives: what SDL
// holds queued drawn first (the order of drawing is kept), the surface locked if it must be.
class DirectPixels {
  public:
    DirectPixels(SDL_Renderer* renderer, SDL_Surface* surface) : surface_(surface) {
        SDL_RenderFlush(renderer);
        ready_ = !SDL_MUSTLOCK(surface_) || SDL_LockSurface(surface_) == 0;
    }
    ~DirectPixels() {
        // After a failed lock ready_ is false, so only a lock that was really taken is released.
        if (ready_ && SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    }
    // A copy would unlock the same surface a second time.
    DirectPixels(const DirectPixels&) = delete;
    DirectPixels& operator=(const DirectPixels&) = delete;
    explicit operator bool() const { return ready_; }

  private:
    SDL_Surface* surface_;
    bool ready_ = false;
};

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path fontRegular,
                         std::filesystem::path fontBold, TextCache::Limits textLimits,
                         SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), text_(renderer, fontRegular, fontBold, textLimits) {
    if (!renderer_) throw std::invalid_argument("SdlRenderer needs an SDL_Renderer");
    SDL_RendererInfo info{};
    // If SDL cannot describe the renderer, software_ stays false and the triangle and tinted text
    // paths are used.
    software_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::render(const rt::DrawList& list, double scaleX, double scaleY) {
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    // submit() changes the draw blend mode for flat batches, so the caller's mode is kept here and
    // put back afterwards.
    SDL_GetRenderDrawBlendMode(renderer_, &previous);
    submit(renderer_, build(list, scaleX, scaleY));
    SDL_SetRenderDrawBlendMode(renderer_, previous);
}

// The result refers to geometry_ itself, which the next build() empties and fills again.
const SdlRenderer::Geometry& SdlRenderer::build(const rt::DrawList& list, double scaleX,
                                                double scaleY) {
    geometry_.clear();
    text_.beginFrame();
    meshes_.endFrame();
    spans_.endFrame();
    // Must come before any shape is added: emitSpans() cuts to clip_, and addText() chooses stamps
    // by blendInto. For other renderers blendInto simply stays null.
    if (software_) readDrawingState();
    // The command's transform applies first, then this scale, so shape units go to stage units and
    // then to output pixels.
    const rt::Matrix toPixels{scaleX, 0, 0, scaleY, 0, 0};
    for (const rt::DrawCommand& cmd : list) {
        // Written as a negated comparison so that an alpha that is not a number is skipped too.
        if (!cmd.shape || !(cmd.alpha > 0)) continue;
        addShape(cmd, toPixels * cmd.transform, scaleX, scaleY);
    }
    return geometry_;
}

void SdlRenderer::readDrawingState() {
    SDL_Rect viewport{};
    SDL_RenderGetViewport(renderer_, &viewport);
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &clip_);
    } else {
        // With no clip set, the whole viewport is the clip. Like SDL's own clip rectangle it is
        // relative to the viewport, hence the zero origin.
        clip_ = {0, 0, viewport.w, viewport.h};
    }
    // Cleared first, so that each early return below leaves direct drawing off rather than aimed
    // at last frame's surface.
    geometry_.blendInto = nullptr;
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    // With a render target or a render scale, drawing coordinates are no longer pixels of the
    // output surface, so everything has to go through SDL.
    if (SDL_GetRenderTarget(renderer_) || scaleX != 1 || scaleY != 1) return;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    SDL_Surface* output = window ? SDL_GetWindowSurface(window) : surface_;
    if (!canBlendInto(output)) return;
    geometry_.blendInto = output;
    // Moves the clip from viewport to surface coordinates, then cuts it to the viewport. A
    // viewport at 100,50 of 200 by 100 with a clip at 10,10 of 300 by 20 gives 110,60 of 300 by
    // 20, cut to 190 by 20.
    geometry_.blendClip = {clip_.x + viewport.x, clip_.y + viewport.y, clip_.w, clip_.h};
    SDL_IntersectRect(&geometry_.blendClip, &viewport, &geometry_.blendClip);
    geometry_.blendOrigin = {viewport.x, viewport.y};
}

void SdlRenderer::fillInto(SDL_Renderer* renderer, const Geometry& geometry,
                           const Geometry::Batch& batch) {
    // Held for the whole batch, so SDL's queue is flushed and the surface locked once rather than
    // for each rectangle.
    const DirectPixels pixels(renderer, geometry.blendInto);
    if (!pixels) return;
    SDL_Surface* surface = geometry.blendInto;
    for (int i = batch.firstRect; i < batch.firstRect + batch.rectCount; ++i) {
        const SDL_FRect& f = geometry.rects[static_cast<std::size_t>(i)];
        // Whole pixels, as SDL takes them.
        SDL_Rect r{static_cast<int>(f.x) + geometry.blendOrigin.x,
                   static_cast<int>(f.y) + geometry.blendOrigin.y, static_cast<int>(f.w),
                   static_cast<int>(f.h)};
        if (!clipRect(r, geometry.blendClip)) continue;
        if (batch.opaque) {
            fillRect(surface, r, batch.color);
        } else {
            blendRect(surface, r, batch.color);
        }
    }
}

void SdlRenderer::stamp(SDL_Renderer* renderer, const Geometry& geometry,
                        const Geometry::Batch& batch) {
    const DirectPixels pixels(renderer, geometry.blendInto);
    if (!pixels) return;
    for (int i = batch.firstStamp; i < batch.firstStamp + batch.stampCount; ++i) {
        const Geometry::Stamp& s = geometry.stamps[static_cast<std::size_t>(i)];
        // Stamps are recorded relative to the viewport while the surface counts from its own
        // corner, so the viewport's origin is added.
        const SDL_Point at{s.at.x + geometry.blendOrigin.x, s.at.y + geometry.blendOrigin.y};
        stampText(geometry.blendInto, *s.text, at, geometry.blendClip, s.alpha);
    }
}

void SdlRenderer::submit(SDL_Renderer* renderer, const Geometry& geometry) {
    for (const Geometry::Batch& b : geometry.batches) {
        // Tested first because a stamp batch has neither a texture nor the rects flag and would
        // otherwise be taken for flat triangles.
        if (b.stampCount > 0) {
            stamp(renderer, geometry, b);
            continue;
        }
        if (b.rects && geometry.blendInto) {
            fillInto(renderer, geometry, b);
            continue;
        }
        // Flat colour blends by the draw mode. Unblended is the same for opaque colour and far
        // quicker in SDL's software renderer.
        if (!b.texture) {
            // Textured batches skip this, since SDL blends those by the texture's own mode.
            SDL_SetRenderDrawBlendMode(renderer,
                                       b.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        if (b.rects) {
            SDL_SetRenderDrawColor(renderer, b.color.r, b.color.g, b.color.b, b.color.a);
            SDL_RenderFillRectsF(renderer, geometry.rects.data() + b.firstRect, b.rectCount);
            continue;
        }
        // Indices count from the batch's first vertex, so the vertex pointer is moved on to it
        // instead of adding an offset to each index.
        SDL_RenderGeometry(renderer, b.texture, geometry.vertices.data() + b.firstVertex,
                           b.vertexCount, geometry.indices.data() + b.firstIndex, b.indexCount);
    }
}

const ShapeMesh* SdlRenderer::meshFor(const rt::Shape& s, const rt::Matrix& device) {
    // The lengths the x and y units have on screen; the larger one counts, so a shape stretched 3
    // times across and 2 times down gets a mesh fit for 3 pixels a unit.
    const double pxPerUnit =
        std::max(std::hypot(device.a, device.b), std::hypot(device.c, device.d));
    if (!(pxPerUnit > 1e-9)) return nullptr;  // scaled to nothing
    return &meshes_.get(s, pxPerUnit);
}

rt::Rect SdlRenderer::pixelBounds(const rt::DrawCommand& cmd, double scaleX, double scaleY) {
    if (!cmd.shape || !(cmd.alpha > 0)) return {};
    const rt::Matrix device = rt::Matrix{scaleX, 0, 0, scaleY, 0, 0} * cmd.transform;
    rt::Rect r;
    if (cmd.shape->kind == rt::ShapeKind::Text) {
        TextCache::Texture tex;
        rt::Point corners[4];
        // Goes through the same layout as drawing, so the bounds follow the size the text is
        // really rendered at, not its nominal one.
        if (!placeText(cmd, device, tex, corners)) return {};
        for (const rt::Point& p : corners) r.include(p);
    } else if (const ShapeMesh* mesh = meshFor(*cmd.shape, device)) {
        r = device.apply(mesh->bounds);
    }
    return reached(r);
}

rt::Rect SdlRenderer::movedBounds(const rt::Rect& bounds, rt::Point shift, double scaleX,
                                  double scaleY) {
    if (bounds.empty()) return bounds;
    // Each edge rounds to within a pixel of where it moved, and a quad's size rounded from its
    // moved corners to within one more.
    constexpr double kSlackPx = 2;
    // With a shift of 2.5 at scale 1.5 the edges move 3.75: a left of 9 becomes 12.75, then 12,
    // then 10 with the slack, and a right of 22 becomes 25.75, then 26, then 28.
    const double dx = shift.x * scaleX, dy = shift.y * scaleY;
    return {std::floor(bounds.left + dx) - kSlackPx, std::floor(bounds.top + dy) - kSlackPx,
            std::ceil(bounds.right + dx) + kSlackPx, std::ceil(bounds.bottom + dy) + kSlackPx};
}

std::array<rt::Rect, 2> SdlRenderer::opaqueAreas(const rt::DrawCommand& cmd, double scaleX,
                                                 double scaleY) {
    std::array<rt::Rect, 2> areas;
    const rt::Shape* s = cmd.shape;
    // Other kinds of shape, a see-through fill or a faded command promise no opaque pixels, so
    // both areas stay empty.
    if (!s || s->kind != rt::ShapeKind::Rect || !s->fill || s->fill->a != 255 || cmd.alpha < 1) {
        return areas;
    }
    const rt::Matrix device = rt::Matrix{scaleX, 0, 0, scaleY, 0, 0} * cmd.transform;
    // A turned or skewed box has slanted edges, which whole-pixel rectangles cannot follow.
    if (std::abs(device.b) >= 1e-12 || std::abs(device.c) >= 1e-12) return areas;
    const ShapeMesh* mesh = meshFor(*s, device);
    if (!mesh || mesh->fill.empty()) return areas;
    // The whole pixels inside a box in shape units.
    const auto inside = [&](const rt::Rect& shapeBox, double marginPx) {
        const rt::Rect box = device.apply(shapeBox);
        const rt::Rect px{std::ceil(box.left) + marginPx, std::ceil(box.top) + marginPx,
                          std::floor(box.right) - marginPx, std::floor(box.bottom) - marginPx};
        return px.left < px.right && px.top < px.bottom ? px : rt::Rect{};
    };
    if (mesh->fillRect) {
        // Filled as a rectangle: the pixels it fills however its edges are rounded.
        areas[0] = inside(*mesh->fillRect, 0);
        return areas;
    }
    // Rounded corners: the box without them, across and down, a pixel in from the edges that
    // the triangles' rasterising may round.
    const rt::Rect b{std::min(s->x, s->x + s->w), std::min(s->y, s->y + s->h),
                     std::max(s->x, s->x + s->w), std::max(s->y, s->y + s->h)};
    // Corners cannot take more than half the shorter side. In a box of 100 by 20 a radius of 30
    // counts as 10: the band across then has no height and comes out empty, while the band down
    // keeps 80 units of width.
    const double r = std::clamp(s->radius, 0.0, std::min(b.width(), b.height()) / 2);
    areas[0] = inside({b.left, b.top + r, b.right, b.bottom - r}, 1);
    areas[1] = inside({b.left + r, b.top, b.right - r, b.bottom}, 1);
    return areas;
}

rt::Rect SdlRenderer::plainArea(const rt::DrawCommand& cmd, double scaleX, double scaleY) {
    // A glow tints the inside of the fill, so no part is promised to have the plain colour.
    if (!cmd.shape || cmd.glow) return {};
    rt::Rect plain = cover(cmd, scaleX, scaleY);
    if (cmd.shape->stroke && !plain.empty()) {
        // The stroke reaches half its width inside the outline, and a pixel more rounded.
        const rt::Matrix device = rt::Matrix{scaleX, 0, 0, scaleY, 0, 0} * cmd.transform;
        const double margin =
            std::ceil(cmd.shape->lineWidth / 2 *
                      std::max(std::hypot(device.a, device.b), std::hypot(device.c, device.d))) +
            1;
        plain = {plain.left + margin, plain.top + margin, plain.right - margin,
                 plain.bottom - margin};
        // On a small box the margins from both sides meet or cross, which leaves no plain part.
        if (!(plain.left < plain.right && plain.top < plain.bottom)) return {};
    }
    return plain;
}

rt::Rect SdlRenderer::cover(const rt::DrawCommand& cmd, double scaleX, double scaleY) {
    const auto areas = opaqueAreas(cmd, scaleX, scaleY);
    // On equal areas the first one is taken.
    return areas[1].width() * areas[1].height() > areas[0].width() * areas[0].height() ? areas[1]
                                                                                       : areas[0];
}

std::optional<WholeMove> SdlRenderer::wholeMove(const rt::DrawCommand& now, const rt::Matrix& was,
                                                double scaleX, double scaleY, rt::Rect& bounds) {
    if (!software_ || !now.shape || !(now.alpha > 0) || now.glow) return std::nullopt;
    const rt::Shape& s = *now.shape;
    const rt::Matrix toPixels{scaleX, 0, 0, scaleY, 0, 0};
    const rt::Matrix device = toPixels * now.transform, before = toPixels * was;
    if (s.kind == rt::ShapeKind::Text) {
        // The same text in the same place in its box, only the box moved. Text shown at a scale
        // not its own may have been rendered at another size last frame (TextSizes).
        const bool ownScale = std::abs(std::hypot(now.transform.c, now.transform.d) - 1) < 1e-9;
        TextLayout layout;
        if (!ownScale || !layoutText(now, device, layout)) return std::nullopt;
        rt::Point corners[4], cornersBefore[4];
        // One layout is placed by both transforms, so text, size and texture are the same and only
        // the position can differ.
        placeLayout(layout, device, corners);
        placeLayout(layout, before, cornersBefore);
        if (!oneToOne(layout.tex, corners) || !oneToOne(layout.tex, cornersBefore)) {
            return std::nullopt;
        }
        bounds = reached({corners[0].x, corners[0].y, corners[2].x, corners[2].y});
        // Both sets of corners are whole pixels by now, so the casts lose nothing.
        return WholeMove{static_cast<int>(corners[0].x - cornersBefore[0].x),
                         static_cast<int>(corners[0].y - cornersBefore[0].y)};
    }
    const ShapeMesh* mesh = meshFor(s, device);
    if (!mesh) return std::nullopt;
    const bool upright = std::abs(device.b) < 1e-12 && std::abs(device.c) < 1e-12;
    // The same choice between rectangles and triangles as in addShape(), so the corners compared
    // here are the ones drawn.
    const bool fillRects = upright && mesh->fillRect;
    const bool strokeRects = upright && !mesh->strokeRects.empty();
    // Every whole-pixel corner the shape is drawn from, moved alike: flat colour is filled
    // from them, and SDL's rasteriser takes anti-aliased triangles over them in whole pixels.
    std::optional<WholeMove> by;
    // The first corner sets the step and all later ones must match it. Two edges that both move
    // 2.2 can still part: 10.4 to 12.6 rounds to a step of 3, but 20.0 to 22.2 to a step of 2, so
    // the picture changed size and cannot simply be shifted.
    const auto alike = [&](rt::Point at, rt::Point wasAt) {
        const rt::Point a = pixel(at), b = pixel(wasAt);
        const WholeMove step{static_cast<int>(a.x - b.x), static_cast<int>(a.y - b.y)};
        if (!by) by = step;
        return *by == step;
    };
    // Two opposite corners hold all four edges, so they settle the whole rectangle.
    const auto rectsAlike = [&](const rt::Rect& r) {
        const rt::Rect a = device.apply(r), b = before.apply(r);
        return alike({a.left, a.top}, {b.left, b.top}) &&
               alike({a.right, a.bottom}, {b.right, b.bottom});
    };
    const auto meshAlike = [&](const Mesh& m) {
        return std::all_of(m.points.begin(), m.points.end(), [&](const rt::Point& p) {
            return alike(device.apply(p), before.apply(p));
        });
    };
    // Fill and stroke share one step: a stroke that moved otherwise than the fill fails below,
    // even if its own corners all agree.
    if (!mesh->fill.empty() && !(fillRects ? rectsAlike(*mesh->fillRect) : meshAlike(mesh->fill))) {
        return std::nullopt;
    }
    if (!mesh->stroke.empty() &&
        !(strokeRects ? std::all_of(mesh->strokeRects.begin(), mesh->strokeRects.end(), rectsAlike)
                      : meshAlike(mesh->stroke))) {
        return std::nullopt;
    }
    // A mesh with nothing to compare sets no step; the result is then none and the caller's bounds
    // stay as they were.
    if (by) bounds = reached(device.apply(mesh->bounds));
    return by;
}

bool SdlRenderer::hides(const rt::DrawCommand& cmd, const SDL_Rect& area, double scaleX,
                        double scaleY) {
    // Each rectangle is tried alone. An area that only the two bands together would cover gets
    // false, which costs some drawing but hides nothing that should show.
    for (const rt::Rect& box : opaqueAreas(cmd, scaleX, scaleY)) {
        if (!box.empty() && box.left <= area.x && box.top <= area.y &&
            box.right >= area.x + area.w && box.bottom >= area.y + area.h) {
            return true;
        }
    }
    return false;
}

void SdlRenderer::addShape(const rt::DrawCommand& cmd, const rt::Matrix& device, double scaleX,
                           double scaleY) {
    const rt::Shape& s = *cmd.shape;
    if (s.kind == rt::ShapeKind::Text) {
        addText(cmd, device);
        return;
    }
    const ShapeMesh* mesh = meshFor(s, device);
    if (!mesh) return;
    const bool upright = std::abs(device.b) < 1e-12 && std::abs(device.c) < 1e-12;

    // Fill and stroke by names of their own.
    const std::uint64_t fillSpans = mesh->id * 2, strokeSpans = fillSpans + (mesh->id ? 1 : 0);
    const bool filled = !mesh->fill.empty();
    if (filled) {
        if (upright && mesh->fillRect) {
            // A fill mesh that is not empty is taken to mean that the shape has a fill colour; the
            // stroke below relies on the same rule.
            emitRect(device.apply(*mesh->fillRect), *s.fill, cmd.alpha);
        } else {
            emit(mesh->fill, device, *s.fill, cmd.alpha, mesh->convexFill, fillSpans);
        }
    }
    const bool stroked = !mesh->stroke.empty();
    if (stroked) {
        if (upright && !mesh->strokeRects.empty()) {
            for (const rt::Rect& r : mesh->strokeRects) {
                emitRect(device.apply(r), *s.stroke, cmd.alpha);
            }
        } else {
            emit(mesh->stroke, device, *s.stroke, cmd.alpha, false, strokeSpans);
        }
    }
    // Comes after fill and stroke so that it lies on top of both.
    if (cmd.glow) {
        if (filled) {
            // addGlow() transforms the points in place, so it works on a copy and leaves the
            // mesh's own outline alone.
            outline_.assign(mesh->outline.begin(), mesh->outline.end());
            addGlow(cmd, scaleX, scaleY, cmd.alpha * s.fill->a / 255.0);
        } else if (stroked) {
            // The stroke's triangles again in another colour. The spans depend on the triangles
            // and not on the colour, so the stroke's name serves here too.
            emit(mesh->stroke, device, kGlowColor,
                 cmd.alpha * kGlowStrokeAlpha * s.stroke->a / 255.0, false, strokeSpans);
        }
    }
}

void SdlRenderer::addGlow(const rt::DrawCommand& cmd, double scaleX, double scaleY, double alpha) {
    // In stage space, so the band is as wide on a stretched object as on any other.
    for (rt::Point& p : outline_) p = cmd.transform.apply(p);
    const double area = std::abs(signedArea(outline_));
    const double around = perimeter(outline_);
    // An outline without length has no inside to light, and would divide by zero below.
    if (!(around > 0)) return;
    // A box of 100 by 4 has area 400 and perimeter 208, so its band is about 1.9 wide, just under
    // half its thickness. A box of 100 by 100 would allow 25 and gets the full 7.
    const double width = std::min(kGlowWidth, area / around);  // narrow shapes, narrow band
    mesh_.clear();
    innerBand(mesh_, outline_, width);
    // The points are in stage units already, so only the stage's scale is left to apply. No spans
    // name is passed, as this scratch mesh is refilled for each glow.
    emit(mesh_, rt::Matrix{scaleX, 0, 0, scaleY, 0, 0}, kGlowColor, alpha * kGlowAlpha);
}

bool SdlRenderer::layoutText(const rt::DrawCommand& cmd, const rt::Matrix& device,
                             TextLayout& out) {
    const rt::Shape& s = *cmd.shape;
    // A text on the command takes the place of the shape's own.
    const std::string& str = cmd.text ? *cmd.text : s.text;
    if (str.empty() || !(s.textSize > 0)) return false;
    const double kx = std::hypot(device.a, device.b);
    const double ky = std::hypot(device.c, device.d);
    const double exactPx = s.textSize * ky;  // the text's height on screen
    // Below two pixels high the text is left out altogether.
    if (exactPx < 2) return false;

    // The software renderer copies text in its own colour far quicker than it tints white text.
    const rt::Color color = textColor(cmd);
    // The ink is always opaque; the text's alpha is applied later, in addText(), so fading does
    // not call for another texture.
    const SDL_Color ink =
        software_ ? SDL_Color{color.r, color.g, color.b, 255} : SDL_Color{255, 255, 255, 255};
    const std::uint32_t rgb = (std::uint32_t{ink.r} << 16) | (std::uint32_t{ink.g} << 8) | ink.b;
    const bool ownScale = std::abs(std::hypot(cmd.transform.c, cmd.transform.d) - 1) < 1e-9;
    const int px =
        sizes_.renderPx({str, s.bold, static_cast<int>(s.align), rgb}, exactPx, ownScale);
    // While the size is changing, renderPx() may choose a size close by; the texture is then
    // stretched and cannot be copied texel for pixel.
    const bool exactSize = px == TextSizes::exact(exactPx);
    // Text drawn at its own size on the software renderer's surface may be stamped there.
    out.tex = text_.get(str, px, s.bold, s.align, ink, software_ && exactSize);
    if (!out.tex.texture) return false;
    // The stretch across must also equal the one down, since the texture is rendered to fit the
    // height alone.
    out.texelPerPixel = exactSize && std::abs(kx - ky) <= 1e-6 * ky;

    // The texture's size in shape units, placed in the box.
    const double unitsPerPx = s.textSize / px;
    const double w = out.tex.width * unitsPerPx;
    const double h = out.tex.height * unitsPerPx;
    // A box without a height counts as 1.3 text sizes high, 26 units for size 20.
    const double boxH = s.h > 0 ? s.h : 1.3 * s.textSize;
    double x = s.x;
    if (s.align == rt::TextAlign::Center) x += (s.w - w) / 2;
    if (s.align == rt::TextAlign::Right) x += s.w - w;
    // Centred down the box; text taller than its box sticks out equally above and below.
    const double y = s.y + (boxH - h) / 2;
    out.box = {x, y, x + w, y + h};
    return true;
}

void SdlRenderer::placeLayout(const TextLayout& layout, const rt::Matrix& device,
                              rt::Point (&corners)[4]) {
    const rt::Rect& b = layout.box;
    corners[0] = device.apply(rt::Point{b.left, b.top});
    corners[1] = device.apply(rt::Point{b.right, b.top});
    corners[2] = device.apply(rt::Point{b.right, b.bottom});
    corners[3] = device.apply(rt::Point{b.left, b.bottom});
    // Mirrored text has a negative a or d and keeps its exact corners, as turned text does: the
    // snapping below would lose the mirroring.
    const bool upright =
        std::abs(device.b) < 1e-9 && std::abs(device.c) < 1e-9 && device.a > 0 && device.d > 0;
    if (upright) {
        // Whole pixels, one texel each where we can: crisp.
        const double left = std::round(corners[0].x), top = std::round(corners[0].y);
        // The size is rounded by itself, not from rounded edges. From 10.4 to 60.7 it is 50
        // wherever the text stands, where rounded edges would give 10 to 61 and a width that
        // flickers as the text moves.
        const double pw =
            layout.texelPerPixel ? layout.tex.width : std::round(corners[1].x - corners[0].x);
        const double ph =
            layout.texelPerPixel ? layout.tex.height : std::round(corners[3].y - corners[0].y);
        corners[0] = {left, top};
        corners[1] = {left + pw, top};
        corners[2] = {left + pw, top + ph};
        corners[3] = {left, top + ph};
    }
}

bool SdlRenderer::placeText(const rt::DrawCommand& cmd, const rt::Matrix& device,
                            TextCache::Texture& tex, rt::Point (&corners)[4]) {
    TextLayout layout;
    if (!layoutText(cmd, device, layout)) return false;
    placeLayout(layout, device, corners);
    tex = layout.tex;
    return true;
}

void SdlRenderer::addText(const rt::DrawCommand& cmd, const rt::Matrix& device) {
    TextCache::Texture tex;
    rt::Point corners[4];
    if (!placeText(cmd, device, tex, corners)) return;

    const rt::Color color = textColor(cmd);
    const std::uint8_t alpha = channel(color.a * cmd.alpha);
    // Alpha that rounds to 0 would add a quad or stamp that changes nothing.
    if (alpha == 0) return;
    auto& batches = geometry_.batches;
    // Stamping needs the surface, the text's coverage and an unscaled upright quad; without any
    // one of these the text is drawn as a textured quad.
    if (geometry_.blendInto && tex.coverage && oneToOne(tex, corners)) {
        // Stamps in a row share a batch even for different texts, as each carries its own text and
        // alpha.
        if (batches.empty() || batches.back().stampCount == 0) {
            Geometry::Batch batch;
            batch.firstStamp = static_cast<int>(geometry_.stamps.size());
            batches.push_back(batch);
        }
        geometry_.stamps.push_back(
            {tex.coverage,
             {static_cast<int>(corners[0].x), static_cast<int>(corners[0].y)},
             alpha});
        batches.back().stampCount += 1;
        return;
    }
    // In the software renderer the texture already holds the text's colour, so the tint stays
    // white and carries only alpha; otherwise the white texture takes its colour here.
    const SDL_Color tint =
        software_ ? SDL_Color{255, 255, 255, alpha} : SDL_Color{color.r, color.g, color.b, alpha};

    // Flat, rectangle and stamp batches have no texture, so this one comparison also keeps text
    // from joining them.
    if (batches.empty() || batches.back().texture != tex.texture) {
        Geometry::Batch batch;
        batch.texture = tex.texture;
        batch.firstVertex = static_cast<int>(geometry_.vertices.size());
        batch.firstIndex = static_cast<int>(geometry_.indices.size());
        batches.push_back(batch);
    }
    Geometry::Batch& batch = batches.back();
    const int base = batch.vertexCount;
    constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const rt::Point p = pixel(corners[i]);
        geometry_.vertices.push_back(
            {{static_cast<float>(p.x), static_cast<float>(p.y)}, tint, kUv[i]});
    }
    // Two triangles that share the diagonal from top left to bottom right.
    for (int i : {0, 1, 2, 0, 2, 3}) geometry_.indices.push_back(base + i);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void SdlRenderer::emitRect(const rt::Rect& box, rt::Color color, double alpha) {
    const double a = color.a * alpha;
    // Below 0.5 the alpha would round to 0.
    if (box.empty() || a < 0.5) return;
    const rt::Point topLeft = pixel({box.left, box.top});
    const rt::Point bottomRight = pixel({box.right, box.bottom});
    // A thin box can round away: 10.1 to 10.4 becomes 10 to 10 in the software renderer and is not
    // drawn.
    if (!(bottomRight.x > topLeft.x && bottomRight.y > topLeft.y)) return;
    // The batch is fetched before the rectangle is added, because a new batch takes the current
    // length of rects as its first index.
    rectBatch({color.r, color.g, color.b, channel(a)}).rectCount += 1;
    geometry_.rects.push_back({static_cast<float>(topLeft.x), static_cast<float>(topLeft.y),
                               static_cast<float>(bottomRight.x - topLeft.x),
                               static_cast<float>(bottomRight.y - topLeft.y)});
}

// The whole colour must match, alpha included, since a batch is drawn with one draw colour. The
// caller has to append its rectangles right away and raise rectCount by as many.
SdlRenderer::Geometry::Batch& SdlRenderer::rectBatch(SDL_Color color) {
    auto& batches = geometry_.batches;
    const auto same = [&](const SDL_Color& c) {
        return c.r == color.r && c.g == color.g && c.b == color.b && c.a == color.a;
    };
    if (batches.empty() || !batches.back().rects || !same(batches.back().color)) {
        Geometry::Batch batch;
        batch.opaque = color.a == 255;
        batch.rects = true;
        batch.color = color;
        batch.firstRect = static_cast<int>(geometry_.rects.size());
        batches.push_back(batch);
    }
    return batches.back();
}

void SdlRenderer::emitSpans(const Mesh& mesh, const rt::Matrix& toPixels, SDL_Color color,
                            bool convex, std::uint64_t spansId) {
    corners_.clear();
    for (const rt::Point& point : mesh.points) {
        const rt::Point p = pixel(toPixels.apply(point));
        corners_.push_back({static_cast<int>(p.x), static_cast<int>(p.y)});
    }
    Geometry::Batch& batch = rectBatch(color);
    // fill() appends a number of rectangles not known beforehand, so the count comes from how much
    // the list grew.
    const std::size_t before = geometry_.rects.size();
    spans_.fill(spansId, corners_, {mesh.indices, convex}, clip_, geometry_.rects);
    batch.rectCount += static_cast<int>(geometry_.rects.size() - before);
    // Only a batch just opened can still be at 0 here; one that was joined keeps its earlier
    // rectangles.
    if (batch.rectCount == 0) geometry_.batches.pop_back();  // covers no pixel in the clip
}

void SdlRenderer::emit(const Mesh& mesh, const rt::Matrix& toPixels, rt::Color color, double alpha,
                       bool convex, std::uint64_t spansId) {
    const double a = color.a * alpha;
    if (mesh.empty() || a < 0.5) return;
    // A weight below 1 marks a vertex that fades, as anti-aliased edges do. Such a mesh cannot be
    // filled as rectangles of one colour and stays triangles.
    const bool flat =
        std::all_of(mesh.weights.begin(), mesh.weights.end(), [](float w) { return w >= 1.0F; });
    if (flat && software_) {
        emitSpans(mesh, toPixels, {color.r, color.g, color.b, channel(a)}, convex, spansId);
        return;
    }
    const bool opaque = flat && channel(a) == 255;
    auto& batches = geometry_.batches;
    // Triangles of different colours may share a batch because each vertex has its own colour. The
    // opaque flag must match, as it picks the blend mode for the whole batch.
    if (batches.empty() || batches.back().texture || batches.back().rects ||
        batches.back().stampCount > 0 || batches.back().opaque != opaque) {
        Geometry::Batch batch;
        batch.opaque = opaque;
        batch.firstVertex = static_cast<int>(geometry_.vertices.size());
        batch.firstIndex = static_cast<int>(geometry_.indices.size());
        batches.push_back(batch);
    }
    Geometry::Batch& batch = batches.back();
    const int base = batch.vertexCount;
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        const rt::Point p = pixel(toPixels.apply(mesh.points[i]));
        // An alpha of 200 at weight 0.5 gives this vertex 100, and SDL blends between the
        // vertices.
        geometry_.vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)},
                                      {color.r, color.g, color.b, channel(a * mesh.weights[i])},
                                      {0, 0}});
    }
    // The mesh counts from its own first point: joining a batch that already has 6 vertices, its
    // index 2 becomes 8.
    for (int index : mesh.indices) geometry_.indices.push_back(base + index);
    batch.vertexCount += static_cast<int>(mesh.points.size());
    batch.indexCount += static_cast<int>(mesh.indices.size());
}

}  // namespace render
