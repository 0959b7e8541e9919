/*
 * Looks up rendered texts through a hash index into a list ordered by last use, and renders the
 * ones it lacks. On a hit `get` moves the entry to the front; on a miss it takes a font from
 * `font`, renders and uploads the text, files the entry and lets `trim` drop old ones from the
 * back. Entries and fonts carry the number of the frame that last used them. `beginFrame` has to
 * advance that number, or every entry counts as in use and none is dropped.
 */
#include "app/render/text_cache.hpp"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace render {

TtfLibrary::TtfLibrary() {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string("TTF_Init failed: ") + TTF_GetError());
    }
}

namespace {

// Sizes kept open at once; a frame seldom shows more than a few.
constexpr std::size_t kMaxOpenFonts = 24;
constexpr int kFirstPx = 16;  // each font is opened at this size to see that it opens

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontRegular,
                     const std::filesystem::path& fontBold, Limits limits)
    : renderer_(renderer), regularPath_(fontRegular), boldPath_(fontBold), limits_(limits) {
    for (const bool bold : {false, true}) {
        const std::filesystem::path& path = bold ? boldPath_ : regularPath_;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) {
            throw std::runtime_error("font not found: " + path.string());
        }
        FontPtr opened(TTF_OpenFont(path.string().c_str(), kFirstPx));
        if (!opened) {
            throw std::runtime_error("cannot open font " + path.string() + ": " + TTF_GetError());
        }
        // Frame 0 lies before the counter's start at 1, so a first size nobody asks for is the
        // first to be closed.
        fonts_[{bold, kFirstPx}] = OpenFont{std::move(opened), 0};
    }
}

std::size_t TextCache::Hash::operator()(const KeyView& k) const {
    // A stored `Key` is hashed through its view, so it matches a borrowed one and a lookup need
    // not copy the text.
    std::size_t h = std::hash<std::string_view>{}(k.text);
    const std::size_t extra =
        (static_cast<std::size_t>(k.rgb) << 24) ^ (static_cast<std::size_t>(k.px) << 3) ^
        (static_cast<std::size_t>(k.bold) << 2) ^ static_cast<std::size_t>(k.align);
    return h ^ (extra + 0x9e3779b9U + (h << 6) + (h >> 2));
}

TTF_Font* TextCache::font(bool bold, int px) {
    if (auto it = fonts_.find({bold, px}); it != fonts_.end()) {
        it->second.usedInFrame = frame_;
        return it->second.font.get();
    }
    FontPtr opened(TTF_OpenFont((bold ? boldPath_ : regularPath_).string().c_str(), px));
    // Checked before the eviction, so a failed opening costs no open font; it is not remembered,
    // and the next call tries again.
    if (!opened) return nullptr;
    if (fonts_.size() >= kMaxOpenFonts) {
        // The one unused longest goes; no texture depends on an open font.
        auto oldest =
            std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
                return a.second.usedInFrame < b.second.usedInFrame;
            });
        fonts_.erase(oldest);
    }
    // Taken before the move empties `opened`; good until a later call evicts this font.
    TTF_Font* f = opened.get();
    fonts_[{bold, px}] = OpenFont{std::move(opened), frame_};
    return f;
}

TextCache::Texture TextCache::get(std::string_view text, int px, bool bold, rt::TextAlign align,
                                  SDL_Color color, bool withCoverage) {
    const bool multiline = text.find('\n') != std::string_view::npos;
    // Also lets the same line share one entry whatever alignment was asked for.
    if (!multiline) align = rt::TextAlign::Left;  // one line: the box does the aligning
    const std::uint32_t rgb =
        (std::uint32_t{color.r} << 16) | (std::uint32_t{color.g} << 8) | color.b;
    const KeyView key{text, px, bold, align, rgb};
    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing relinks the node without moving it, so the iterators in `index_` and pointers
        // to its coverage stay valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        Entry& e = *it->second;
        e.usedInFrame = frame_;
        return {e.texture.get(), e.width, e.height, e.coverage.width > 0 ? &e.coverage : nullptr};
    }

    TTF_Font* f = font(bold, px);
    if (!f || text.empty()) return {};
    const std::string owned(text);
    const SDL_Color ink{color.r, color.g, color.b, 255};
    SurfacePtr surface;
    if (multiline) {
        TTF_SetFontWrappedAlign(f, align == rt::TextAlign::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                   : align == rt::TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                   : TTF_WRAPPED_ALIGN_LEFT);
        // A wrap width of 0 breaks lines only at the newlines.
        surface.reset(TTF_RenderUTF8_Blended_Wrapped(f, owned.c_str(), ink, 0));
    } else {
        surface.reset(TTF_RenderUTF8_Blended(f, owned.c_str(), ink));
    }
    if (!surface) return {};
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) return {};
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);

    Entry e;
    e.key = Key{owned, px, bold, align, rgb};
    e.texture = std::move(texture);
    e.width = surface->w;
    e.height = surface->h;
    if (withCoverage) e.coverage = coverageOf(surface.get());
    // Four bytes a pixel: 200 by 20 pixels count as 16000, plus the coverage's capacity.
    e.bytes = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) * 4 +
              e.coverage.bytes();
    e.usedInFrame = frame_;
    bytes_ += e.bytes;
    lru_.push_front(std::move(e));
    index_.emplace(lru_.front().key, lru_.begin());
    // The new entry bears the current frame, so this cannot remove it and the front is still the
    // one just added.
    trim();
    const Entry& added = lru_.front();
    return {added.texture.get(), added.width, added.height,
            added.coverage.width > 0 ? &added.coverage : nullptr};
}

// Each use moves an entry to the front, so frames never grow towards the back: once the last entry
// is of this frame, all are. The cache may then stay over its limits until a later miss.
void TextCache::trim() {
    while (!lru_.empty() && (lru_.size() > limits_.entries || bytes_ > limits_.bytes)) {
        Entry& oldest = lru_.back();
        if (oldest.usedInFrame == frame_) break;  // still queued for drawing
        bytes_ -= oldest.bytes;
        // Before the pop, which destroys the key this refers to.
        index_.erase(oldest.key);
        lru_.pop_back();
    }
}

}  // namespace render
