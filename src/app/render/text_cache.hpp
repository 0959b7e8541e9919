// Rendered lines of text as textures (and, where asked, as their coverage), least recently used
// first out; and the fonts they are rendered with, one open font per size so that each keeps the
// glyphs it rendered.
#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "app/render/sdl_handles.hpp"
#include "app/render/text_stamp.hpp"
#include "runtime/shape.hpp"

namespace render {

class TextCache {
  public:
    struct Limits {
        std::size_t entries = 512;
        std::size_t bytes = 64u << 20;
    };

    struct Texture {
        SDL_Texture* texture = nullptr;  // owned by the cache
        int width = 0;                   // pixels
        int height = 0;
        // The same text as its coverage, when it was asked for and the text is one colour.
        const TextCoverage* coverage = nullptr;
    };

    // Throws std::runtime_error naming the path of a font that does not open.
    TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontRegular,
              const std::filesystem::path& fontBold, Limits limits);

    // Text in `color` (its alpha is not used) at `px` pixels; white text can be tinted by the
    // vertices, text in its own colour is drawn untinted, which SDL's software renderer copies
    // several times quicker. Empty when the text cannot be drawn. Textures used since
    // `beginFrame` are kept until the next one, whatever the limits. `withCoverage`: keep the
    // coverage too (from the first time a text is rendered).
    Texture get(std::string_view text, int px, bool bold, rt::TextAlign align,
                SDL_Color color = {255, 255, 255, 255}, bool withCoverage = false);
    void beginFrame() { ++frame_; }

    std::size_t size() const { return lru_.size(); }
    std::size_t bytes() const { return bytes_; }
    // Open fonts, a style at a size each.
    std::size_t fonts() const { return fonts_.size(); }

  private:
    struct Key {
        std::string text;
        int px = 0;
        bool bold = false;
        rt::TextAlign align = rt::TextAlign::Left;
        std::uint32_t rgb = 0xFFFFFF;
    };
    struct KeyView {
        std::string_view text;
        int px = 0;
        bool bold = false;
        rt::TextAlign align = rt::TextAlign::Left;
        std::uint32_t rgb = 0xFFFFFF;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(view(k)); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeyView& x, const KeyView& y) const {
            return x.px == y.px && x.bold == y.bold && x.align == y.align && x.rgb == y.rgb &&
                   x.text == y.text;
        }
        bool operator()(const Key& x, const KeyView& y) const { return (*this)(view(x), y); }
        bool operator()(const KeyView& x, const Key& y) const { return (*this)(x, view(y)); }
        bool operator()(const Key& x, const Key& y) const { return (*this)(view(x), view(y)); }
    };
    static KeyView view(const Key& k) { return {k.text, k.px, k.bold, k.align, k.rgb}; }

    struct Entry {
        Key key;
        TexturePtr texture;
        TextCoverage coverage;
        int width = 0;
        int height = 0;
        std::size_t bytes = 0;
        std::uint64_t usedInFrame = 0;
    };
    using List = std::list<Entry>;

    struct OpenFont {
        FontPtr font;
        std::uint64_t usedInFrame = 0;
    };
    TTF_Font* font(bool bold, int px);
    void trim();

    TtfLibrary ttf_;  // before the fonts, after them on the way out
    SDL_Renderer* renderer_;
    std::filesystem::path regularPath_;
    std::filesystem::path boldPath_;
    std::map<std::pair<bool, int>, OpenFont> fonts_;  // by bold and size
    Limits limits_;
    List lru_;  // front: most recently used
    std::unordered_map<Key, List::iterator, Hash, Equal> index_;
    std::size_t bytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace render
