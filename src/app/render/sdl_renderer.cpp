#include "app/render/sdl_renderer.hpp"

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
constexpr int kMaxTextPx = 512;           // larger text is stretched from this size

std::uint8_t channel(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, std::filesystem::path fontRegular,
                         std::filesystem::path fontBold, TextCache::Limits textLimits)
    : renderer_(renderer), text_(renderer, fontRegular, fontBold, textLimits) {
    if (!renderer_) throw std::invalid_argument("SdlRenderer needs an SDL_Renderer");
    SDL_RendererInfo info{};
    snapToPixels_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::render(const rt::DrawList& list, double scaleX, double scaleY) {
    SDL_BlendMode previous = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &previous);
    submit(renderer_, build(list, scaleX, scaleY));
    SDL_SetRenderDrawBlendMode(renderer_, previous);
}

const SdlRenderer::Geometry& SdlRenderer::build(const rt::DrawList& list, double scaleX,
                                                double scaleY) {
    geometry_.clear();
    text_.beginFrame();
    const rt::Matrix toPixels{scaleX, 0, 0, scaleY, 0, 0};
    for (const rt::DrawCommand& cmd : list) {
        if (!cmd.shape || !(cmd.alpha > 0)) continue;
        addShape(cmd, toPixels * cmd.transform, scaleX, scaleY);
    }
    return geometry_;
}

void SdlRenderer::submit(SDL_Renderer* renderer, const Geometry& geometry) {
    for (const Geometry::Batch& b : geometry.batches) {
        // Flat triangles blend by the draw mode. Unblended is the same for opaque ones and far
        // quicker in SDL's software renderer.
        if (!b.texture) {
            SDL_SetRenderDrawBlendMode(renderer,
                                       b.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        }
        SDL_RenderGeometry(renderer, b.texture, geometry.vertices.data() + b.firstVertex,
                           b.vertexCount, geometry.indices.data() + b.firstIndex, b.indexCount);
    }
}

void SdlRenderer::addShape(const rt::DrawCommand& cmd, const rt::Matrix& device, double scaleX,
                           double scaleY) {
    const rt::Shape& s = *cmd.shape;
    if (s.kind == rt::ShapeKind::Text) {
        addText(cmd, device);
        return;
    }
    const double pxPerUnit =
        std::max(std::hypot(device.a, device.b), std::hypot(device.c, device.d));
    if (!(pxPerUnit > 1e-9)) return;  // scaled to nothing

    outline_.clear();
    bool closed = true;
    bool convex = false;
    switch (s.kind) {
        case rt::ShapeKind::Rect:
            appendRoundRect(outline_, s.x, s.y, s.w, s.h, s.radius, pxPerUnit);
            convex = true;
            break;
        case rt::ShapeKind::Ellipse:
            appendEllipse(outline_, s.x, s.y, s.w, s.h, pxPerUnit);
            convex = true;
            break;
        case rt::ShapeKind::Poly:
            outline_.assign(s.points.begin(), s.points.end());
            break;
        case rt::ShapeKind::Line:
            outline_.assign(s.points.begin(), s.points.end());
            closed = false;
            break;
        case rt::ShapeKind::Text:
            return;
    }

    const bool filled = closed && s.fill && s.fill->a > 0;
    if (filled) {
        // Triangulated in output pixels, after any snapping, which can dent a convex outline.
        pixels_.clear();
        for (const rt::Point& p : outline_) pixels_.push_back(pixel(device.apply(p)));
        mesh_.clear();
        fillPolygon(mesh_, pixels_, convex && !snapToPixels_);
        emit(mesh_, rt::Matrix{}, *s.fill, cmd.alpha);
    }
    const bool stroked = s.stroke && s.stroke->a > 0;
    if (stroked) {
        // Never thinner than a pixel, or thin lines break up when the window is small.
        const double halfWidth = std::max(s.lineWidth / 2, 0.5 / pxPerUnit);
        mesh_.clear();
        strokePath(mesh_, outline_, closed, halfWidth, pxPerUnit);
        emit(mesh_, device, *s.stroke, cmd.alpha);
    }
    if (cmd.glow) {
        if (filled) {
            addGlow(cmd, scaleX, scaleY, cmd.alpha * s.fill->a / 255.0);
        } else if (stroked) {
            emit(mesh_, device, kGlowColor, cmd.alpha * kGlowStrokeAlpha * s.stroke->a / 255.0);
        }
    }
}

void SdlRenderer::addGlow(const rt::DrawCommand& cmd, double scaleX, double scaleY, double alpha) {
    // In stage space, so the band is as wide on a stretched object as on any other.
    for (rt::Point& p : outline_) p = cmd.transform.apply(p);
    const double area = std::abs(signedArea(outline_));
    const double around = perimeter(outline_);
    if (!(around > 0)) return;
    const double width = std::min(kGlowWidth, area / around);  // narrow shapes, narrow band
    mesh_.clear();
    innerBand(mesh_, outline_, width);
    emit(mesh_, rt::Matrix{scaleX, 0, 0, scaleY, 0, 0}, kGlowColor, alpha * kGlowAlpha);
}

void SdlRenderer::addText(const rt::DrawCommand& cmd, const rt::Matrix& device) {
    const rt::Shape& s = *cmd.shape;
    const std::string& str = cmd.text ? *cmd.text : s.text;
    if (str.empty() || !(s.textSize > 0)) return;
    const double kx = std::hypot(device.a, device.b);
    const double ky = std::hypot(device.c, device.d);
    const double exactPx = s.textSize * ky;  // the text's height on screen
    if (exactPx < 2) return;
    const int px = static_cast<int>(std::min<long>(std::lround(exactPx), kMaxTextPx));

    const TextCache::Texture tex = text_.get(str, px, s.bold, s.align);
    if (!tex.texture) return;

    // The texture's size in shape units, placed in the box.
    const double unitsPerPx = s.textSize / px;
    const double w = tex.width * unitsPerPx;
    const double h = tex.height * unitsPerPx;
    const double boxH = s.h > 0 ? s.h : 1.3 * s.textSize;
    double x = s.x;
    if (s.align == rt::TextAlign::Center) x += (s.w - w) / 2;
    if (s.align == rt::TextAlign::Right) x += s.w - w;
    const double y = s.y + (boxH - h) / 2;

    rt::Point corners[4] = {device.apply(rt::Point{x, y}), device.apply(rt::Point{x + w, y}),
                            device.apply(rt::Point{x + w, y + h}),
                            device.apply(rt::Point{x, y + h})};
    const bool upright =
        std::abs(device.b) < 1e-9 && std::abs(device.c) < 1e-9 && device.a > 0 && device.d > 0;
    if (upright) {
        // Whole pixels, one texel each where we can: crisp.
        const double left = std::round(corners[0].x), top = std::round(corners[0].y);
        const bool exact = px == std::lround(exactPx) && std::abs(kx - ky) <= 1e-6 * ky;
        const double pw = exact ? tex.width : std::round(corners[1].x - corners[0].x);
        const double ph = exact ? tex.height : std::round(corners[3].y - corners[0].y);
        corners[0] = {left, top};
        corners[1] = {left + pw, top};
        corners[2] = {left + pw, top + ph};
        corners[3] = {left, top + ph};
    }

    const rt::Color color = s.fill.value_or(rt::Color{0, 0, 0, 255});
    const SDL_Color tint{color.r, color.g, color.b, channel(color.a * cmd.alpha)};
    if (tint.a == 0) return;

    auto& batches = geometry_.batches;
    if (batches.empty() || batches.back().texture != tex.texture) {
        batches.push_back({tex.texture, false, static_cast<int>(geometry_.vertices.size()), 0,
                           static_cast<int>(geometry_.indices.size()), 0});
    }
    Geometry::Batch& batch = batches.back();
    const int base = batch.vertexCount;
    constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        const rt::Point p = pixel(corners[i]);
        geometry_.vertices.push_back(
            {{static_cast<float>(p.x), static_cast<float>(p.y)}, tint, kUv[i]});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) geometry_.indices.push_back(base + i);
    batch.vertexCount += 4;
    batch.indexCount += 6;
}

void SdlRenderer::emit(const Mesh& mesh, const rt::Matrix& toPixels, rt::Color color,
                       double alpha) {
    const double a = color.a * alpha;
    if (mesh.empty() || a < 0.5) return;
    const bool opaque = channel(a) == 255 && std::all_of(mesh.weights.begin(), mesh.weights.end(),
                                                         [](float w) { return w >= 1.0F; });
    auto& batches = geometry_.batches;
    if (batches.empty() || batches.back().texture || batches.back().opaque != opaque) {
        batches.push_back({nullptr, opaque, static_cast<int>(geometry_.vertices.size()), 0,
                           static_cast<int>(geometry_.indices.size()), 0});
    }
    Geometry::Batch& batch = batches.back();
    const int base = batch.vertexCount;
    for (std::size_t i = 0; i < mesh.points.size(); ++i) {
        const rt::Point p = pixel(toPixels.apply(mesh.points[i]));
        geometry_.vertices.push_back({{static_cast<float>(p.x), static_cast<float>(p.y)},
                                      {color.r, color.g, color.b, channel(a * mesh.weights[i])},
                                      {0, 0}});
    }
    for (int index : mesh.indices) geometry_.indices.push_back(base + index);
    batch.vertexCount += static_cast<int>(mesh.points.size());
    batch.indexCount += static_cast<int>(mesh.indices.size());
}

}  // namespace render
