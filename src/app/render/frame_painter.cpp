#include "app/render/frame_painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include "app/render/pixel_blend.hpp"
#include "app/render/screenshot.hpp"

namespace render {

Placement Placement::fitting(int outputW, int outputH) {
    Placement p;
    p.outputW = std::max(1, outputW);
    p.outputH = std::max(1, outputH);
    const double scale = std::min(static_cast<double>(p.outputW) / kStageWidthPx,
                                  static_cast<double>(p.outputH) / kStageHeightPx);
    p.w = std::clamp(static_cast<int>(std::lround(kStageWidthPx * scale)), 1, p.outputW);
    p.h = std::clamp(static_cast<int>(std::lround(kStageHeightPx * scale)), 1, p.outputH);
    p.x = (p.outputW - p.w) / 2;
    p.y = (p.outputH - p.h) / 2;
    return p;
}

FramePainter::FramePainter(SDL_Renderer* renderer, SdlRenderer& drawer, Keeping keeping)
    : renderer_(renderer), drawer_(drawer), keeping_(keeping) {}

namespace {

// A frame repainting at least this share of the output draws over the base rather than from
// nothing.
constexpr double kBaseWorthShare = 0.1;
// Frames repainting over the same unchanged commands before a small repaint draws over the base.
constexpr int kSteadyFrames = 3;
// Commands few enough to add to the base for any repaint.
constexpr std::size_t kFewCommands = 8;
// A repainted rectangle is split around the part an opaque box hides when that part is at least
// this share of it and this many pixels: drawing the commands that touch both parts twice costs
// less than what lies beneath.
constexpr double kSplitShare = 0.5;
constexpr int kSplitPx = 64 * 64;
// The commands at the top of a base that a repaint may draw again rather than copy the base.
constexpr std::size_t kBaseRedrawn = 2;

SDL_Rect pixelRect(const rt::Rect& r) {
    const int left = static_cast<int>(std::floor(r.left));
    const int top = static_cast<int>(std::floor(r.top));
    return {left, top, static_cast<int>(std::ceil(r.right)) - left,
            static_cast<int>(std::ceil(r.bottom)) - top};
}

// Copies `area` of `to` from the pixels of `from` at `at`; both of one format, 32 bits a pixel,
// and neither needing a lock.
void copyPixels(const SDL_Surface& from, SDL_Point at, SDL_Surface& to, const SDL_Rect& area) {
    const auto* source =
        static_cast<const std::uint8_t*>(from.pixels) + at.y * from.pitch + at.x * 4;
    auto* target = static_cast<std::uint8_t*>(to.pixels) + area.y * to.pitch + area.x * 4;
    for (int y = 0; y < area.h; ++y) {
        std::memcpy(target + y * to.pitch, source + y * from.pitch,
                    static_cast<std::size_t>(area.w) * 4);
    }
}

// The drawer's answers about commands, at the painter's scale.
class DrawerPixels final : public CommandPixels {
  public:
    DrawerPixels(SdlRenderer& drawer, double scaleX, double scaleY)
        : drawer_(drawer), scaleX_(scaleX), scaleY_(scaleY) {}
    rt::Rect bounds(const rt::DrawCommand& cmd) override {
        return drawer_.pixelBounds(cmd, scaleX_, scaleY_);
    }
    rt::Rect cover(const rt::DrawCommand& cmd) override {
        return drawer_.cover(cmd, scaleX_, scaleY_);
    }
    rt::Rect plainArea(const rt::DrawCommand& cmd) override {
        return drawer_.plainArea(cmd, scaleX_, scaleY_);
    }
    std::optional<WholeMove> wholeMove(const rt::DrawCommand& now, const rt::Matrix& was,
                                       rt::Rect& bounds) override {
        return drawer_.wholeMove(now, was, scaleX_, scaleY_, bounds);
    }
    rt::Rect moved(const rt::Rect& bounds, rt::Point shift) override {
        return drawer_.movedBounds(bounds, shift, scaleX_, scaleY_);
    }

  private:
    SdlRenderer& drawer_;
    double scaleX_, scaleY_;
};

}  // namespace

TexturePtr FramePainter::makeTarget(int width, int height) const {
    // A base copied onto the window's surface has the surface's format: a plain copy of rows.
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (keeping_ == Keeping::WindowSurface) {
        if (const SDL_Surface* surface = windowSurface()) format = surface->format->format;
    }
    TexturePtr texture(
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!texture) {
        throw std::runtime_error(std::string("cannot make a render target: ") + SDL_GetError());
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
}

SurfacePtr FramePainter::makeSurface(const SDL_Surface& like) const {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, like.format->format));
    if (!surface) {
        throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
    }
    return surface;
}

SDL_Surface* FramePainter::windowSurface() const {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

SDL_Surface& FramePainter::shownSurface() const {
    SDL_Surface* surface = windowSurface();
    if (!surface)
        throw std::runtime_error(std::string("the window has no surface: ") + SDL_GetError());
    return *surface;
}

bool FramePainter::paint(const rt::DrawList& list, int width, int height) {
    const bool own = keeping_ == Keeping::OwnTarget;
    if ((own && !target_) || width != width_ || height != height_) {
        if (own) target_ = makeTarget(width, height);
        base_.reset();
        baseSurface_.reset();
        width_ = width;
        height_ = height;
        damage_.reset();
    }
    // On the window surface the base is a picture of the painter's own, copied a row at a
    // time, where the surface is one the quick ways draw into; made with the first frame.
    if (keeping_ == Keeping::WindowSurface && !baseSurface_ && !base_) {
        if (SDL_Surface* window = windowSurface();
            window && canBlendInto(window) && !SDL_MUSTLOCK(window)) {
            baseSurface_ = makeSurface(*window);
        }
    }
    scaleX_ = static_cast<double>(width) / kStageWidthPx;
    scaleY_ = static_cast<double>(height) / kStageHeightPx;
    DrawerPixels pixels(drawer_, scaleX_, scaleY_);
    damage_.allowShifts(canShift());
    lastDamage_ = damage_.update(list, rt::Rect::fromBox(0, 0, width, height), pixels);
    const std::optional<FrameDamage::Shift>& shift = damage_.shift();
    if (lastDamage_.empty() && !shift) return false;
    // Moved before anything is drawn over the pixels it moves.
    if (shift) shiftPixels(*shift);

    const std::size_t from = prepareBase(list);
    SDL_SetRenderTarget(renderer_, target_.get());
    paintRects(list, lastDamage_, from, list.size(), from > 0);
    SDL_SetRenderTarget(renderer_, nullptr);
    if (shift) lastDamage_.insert(lastDamage_.end(), shift->rows.begin(), shift->rows.end());
    return true;
}

bool FramePainter::canShift() const {
    const SDL_Surface* window = keeping_ == Keeping::WindowSurface ? windowSurface() : nullptr;
    return window && canBlendInto(window) && !SDL_MUSTLOCK(window);
}

void FramePainter::shiftPixels(const FrameDamage::Shift& shift) {
    SDL_RenderFlush(renderer_);
    SDL_Surface& shown = shownSurface();
    const int dx = shift.by.dx, dy = shift.by.dy;
    auto* pixels = static_cast<std::uint8_t*>(shown.pixels);
    const auto moveRows = [&](const rt::Rect& band) {
        const SDL_Rect to = stageOnWindow(pixelRect(band));
        const auto row = [&](int y) {
            std::memmove(pixels + y * shown.pitch + to.x * 4,
                         pixels + (y - dy) * shown.pitch + (to.x - dx) * 4,
                         static_cast<std::size_t>(to.w) * 4);
        };
        if (dy > 0) {
            for (int y = to.y + to.h - 1; y >= to.y; --y) row(y);
        } else {
            for (int y = to.y; y < to.y + to.h; ++y) row(y);
        }
    };
    // In the order that reads each row before it is written over.
    if (dy > 0) {
        std::for_each(shift.rows.rbegin(), shift.rows.rend(), moveRows);
    } else {
        std::for_each(shift.rows.begin(), shift.rows.end(), moveRows);
    }
}

std::size_t FramePainter::prepareBase(const rt::DrawList& list) {
    // The base holds while the commands it shows are the same as when it was drawn; where some
    // of them changed, it is mended in their place rather than drawn again from nothing.
    const std::size_t head = damage_.unchangedHead();
    if (head < baseCount_) mendBase(list, head);
    steadyFrames_ = head == lastHead_ ? steadyFrames_ + 1 : 0;
    lastHead_ = head;
    if (head == 0) return 0;
    if (baseCount_ == head) return baseCount_;
    double area = 0;
    for (const rt::Rect& r : lastDamage_) area += r.width() * r.height();
    // Worth it for a large repaint; for a small one over the same unchanged commands frame
    // after frame (something moving over a scene), where copying the base soon costs less
    // than drawing the large shapes beneath again; and while it needs little to catch up.
    const bool large = area >= kBaseWorthShare * width_ * height_;
    const bool steady = steadyFrames_ >= kSteadyFrames;
    const bool nearlyThere = baseCount_ > 0 && head - baseCount_ <= kFewCommands;
    if (!large && !steady && !nearlyThere) return baseCount_;

    // Drawing the commands that stayed the same on top of it grows the base in order, only
    // where they draw.
    const std::size_t shown = baseCount_;
    const std::vector<rt::Rect>& bounds = damage_.bounds();
    SDL_Rect grown{0, 0, width_, height_};
    if (shown > 0) {
        rt::Rect reach;
        for (std::size_t i = shown; i < head; ++i) reach.include(bounds[i]);
        const rt::Rect onStage{std::max(reach.left, 0.0), std::max(reach.top, 0.0),
                               std::min(reach.right, static_cast<double>(width_)),
                               std::min(reach.bottom, static_cast<double>(height_))};
        grown = onStage.left < onStage.right && onStage.top < onStage.bottom ? pixelRect(onStage)
                                                                             : SDL_Rect{};
    }
    if (grown.w > 0 && grown.h > 0) {
        onBase(grown, shown > 0 ? Beneath::Base : Beneath::Black,
               [&] { drawRange(list, shown, head); });
    }
    baseBounds_.assign(bounds.begin(), bounds.begin() + static_cast<std::ptrdiff_t>(head));
    baseCount_ = head;
    return baseCount_;
}

void FramePainter::mendBase(const rt::DrawList& list, std::size_t head) {
    // Where the commands from `head` on drew, the base shows what lies beneath them.
    DamageRects mend;
    const rt::Rect output = rt::Rect::fromBox(0, 0, width_, height_);
    for (std::size_t i = head; i < baseCount_; ++i) mend.add(baseBounds_[i], output);
    double area = 0;
    for (const rt::Rect& r : mend.rects()) area += r.width() * r.height();
    baseCount_ = 0;
    if (head == 0 || area > kBaseWorthShare * width_ * height_) return;  // drawn anew if needed
    for (const rt::Rect& r : mend.rects()) {
        const SDL_Rect pixels = pixelRect(r);
        onBase(pixels, Beneath::Nothing, [&] { paintRect(list, pixels, 0, head, false, true); });
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    baseBounds_.resize(head);
    baseCount_ = head;
}

void FramePainter::paintRects(const rt::DrawList& list, const std::vector<rt::Rect>& rects,
                              std::size_t from, std::size_t to, bool overBase) {
    for (const rt::Rect& r : rects) paintRect(list, pixelRect(r), from, to, overBase, true);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void FramePainter::paintRect(const rt::DrawList& list, const SDL_Rect& area, std::size_t from,
                             std::size_t to, bool overBase, bool split) {
    const std::vector<rt::Rect>& bounds = damage_.bounds();
    const std::vector<rt::Rect>& covers = damage_.covers();
    const rt::Rect box = rt::Rect::fromBox(area.x, area.y, area.w, area.h);
    // Over a base, its topmost few commands are worth drawing again where one of them hides
    // what is beneath: a box filled costs less than the base copied.
    const std::size_t lowest = !overBase ? from : from - std::min(from, kBaseRedrawn);
    for (std::size_t i = to; i > lowest; --i) {
        if (!bounds[i - 1].intersects(box)) continue;
        // The topmost opaque box over all of the rectangle hides everything beneath it.
        if (drawer_.hides(list[i - 1], area, scaleX_, scaleY_)) {
            drawIn(list, area, i - 1, to, false, true);
            return;
        }
        // One over much of it hides that much: the rest around it is painted on its own, so
        // that nothing beneath is drawn or copied where it does not show. (A command that
        // covers nothing has an empty, unbounded cover: no pixels to take from it.)
        if (!split || covers[i - 1].empty()) continue;
        const SDL_Rect hidden = pixelRect(covers[i - 1]);
        SDL_Rect part;
        if (SDL_IntersectRect(&hidden, &area, &part) &&
            part.w * part.h >= kSplitShare * area.w * area.h && part.w * part.h >= kSplitPx) {
            drawIn(list, part, i - 1, to, false, true);
            const int right = area.x + area.w, bottom = area.y + area.h;
            const int partRight = part.x + part.w, partBottom = part.y + part.h;
            const SDL_Rect around[] = {{area.x, area.y, area.w, part.y - area.y},
                                       {area.x, partBottom, area.w, bottom - partBottom},
                                       {area.x, part.y, part.x - area.x, part.h},
                                       {partRight, part.y, right - partRight, part.h}};
            for (const SDL_Rect& piece : around) {
                if (piece.w > 0 && piece.h > 0) paintRect(list, piece, from, to, overBase, false);
            }
            return;
        }
    }
    drawIn(list, area, from, to, overBase, false);
}

void FramePainter::drawIn(const rt::DrawList& list, const SDL_Rect& area, std::size_t first,
                          std::size_t to, bool overBase, bool hidden) {
    const std::vector<rt::Rect>& bounds = damage_.bounds();
    SDL_RenderSetClipRect(renderer_, &area);
    if (!hidden) underBase(area, overBase);
    const rt::Rect box = rt::Rect::fromBox(area.x, area.y, area.w, area.h);
    inRect_.clear();
    for (std::size_t i = first; i < to; ++i) {
        if (bounds[i].intersects(box)) inRect_.push_back(list[i]);
    }
    drawer_.render(inRect_, scaleX_, scaleY_);
}

void FramePainter::underBase(const SDL_Rect& area, bool overBase) {
    if (!overBase) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &area);
    } else if (base_) {
        SDL_RenderCopy(renderer_, base_.get(), &area, &area);
    } else {
        SDL_RenderFlush(renderer_);
        copyPixels(*baseSurface_, {area.x, area.y}, shownSurface(), stageOnWindow(area));
    }
}

void FramePainter::onBase(const SDL_Rect& area, Beneath beneath,
                          const std::function<void()>& draw) {
    if (!base_ && !baseSurface_) base_ = makeTarget(width_, height_);
    if (base_) {
        SDL_SetRenderTarget(renderer_, base_.get());
        SDL_RenderSetClipRect(renderer_, &area);
        if (beneath == Beneath::Black) underBase(area, false);
        draw();
        return;
    }
    // SDL can neither draw into a surface of the game's own with the window's renderer nor
    // give a render target's pixels: the base is drawn on the window surface, where the quick
    // ways of drawing work, and copied from there. The area is then painted again.
    SDL_Surface& shown = shownSurface();
    const SDL_Rect onWindow = stageOnWindow(area);
    SDL_RenderSetClipRect(renderer_, &area);
    if (beneath != Beneath::Nothing) underBase(area, beneath == Beneath::Base);
    draw();
    SDL_RenderFlush(renderer_);
    copyPixels(shown, {onWindow.x, onWindow.y}, *baseSurface_, area);
    if (area.w == width_ && area.h == height_) lastDamage_.clear();
    lastDamage_.push_back(rt::Rect::fromBox(area.x, area.y, area.w, area.h));
}

SDL_Rect FramePainter::stageOnWindow(const SDL_Rect& area) const {
    return {area.x + placed_.x, area.y + placed_.y, area.w, area.h};
}

void FramePainter::drawRange(const rt::DrawList& list, std::size_t from, std::size_t to) {
    if (from >= to) return;
    inRect_.assign(list.begin() + static_cast<std::ptrdiff_t>(from),
                   list.begin() + static_cast<std::ptrdiff_t>(to));
    drawer_.render(inRect_, scaleX_, scaleY_);
}

void FramePainter::invalidate() {
    damage_.reset();
    baseCount_ = 0;
    steadyFrames_ = 0;
    surfaceStale_ = true;
}

void FramePainter::copyToWindow(const Placement& where) const {
    if (!target_) return;
    const SDL_Rect stage{where.x, where.y, where.w, where.h};
    if (stage.w < where.outputW || stage.h < where.outputH) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderCopy(renderer_, target_.get(), nullptr, &stage);
}

bool FramePainter::show(const rt::DrawList& list, const Placement& where, bool force) {
    return keeping_ == Keeping::WindowSurface ? showOnSurface(list, where, force)
                                              : showFromTarget(list, where, force);
}

bool FramePainter::showFromTarget(const rt::DrawList& list, const Placement& where, bool force) {
    if (!paint(list, where.w, where.h) && !force) return false;
    copyToWindow(where);
    SDL_RenderPresent(renderer_);
    return true;
}

bool FramePainter::showOnSurface(const rt::DrawList& list, const Placement& where, bool force) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (where != placed_ || surfaceStale_) {
        // A new surface or a new place on it: black bars, and the stage drawn whole.
        SDL_RenderSetViewport(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        damage_.reset();
        baseCount_ = 0;
        // The base is made again in the new surface's format.
        base_.reset();
        baseSurface_.reset();
        placed_ = where;
        surfaceStale_ = false;
        force = true;
    }
    const SDL_Rect stage{where.x, where.y, where.w, where.h};
    SDL_RenderSetViewport(renderer_, &stage);
    const bool painted = paint(list, where.w, where.h);
    SDL_RenderSetViewport(renderer_, nullptr);
    if (!painted && !force) return false;
    SDL_RenderFlush(renderer_);
    if (force || !window) {
        if (window) SDL_UpdateWindowSurface(window);
        return true;
    }
    updated_.clear();
    for (const rt::Rect& r : lastDamage_) {
        SDL_Rect pixels = pixelRect(r);
        pixels.x += where.x;
        pixels.y += where.y;
        updated_.push_back(pixels);
    }
    SDL_UpdateWindowSurfaceRects(window, updated_.data(), static_cast<int>(updated_.size()));
    return true;
}

}  // namespace render
