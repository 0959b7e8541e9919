// Draws the runtime's draw list with an SDL_Renderer: shapes as triangles tessellated once per
// shape, upright square boxes as rectangles, text as textured quads. In SDL's software renderer
// flat-colour triangles are filled as the rectangles of the pixels they cover (SpanFill), kept
// from frame to frame (KeptSpans).
#pragma once

#include <SDL.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/render/frame_damage.hpp"
#include "app/render/kept_spans.hpp"
#include "app/render/pixel_round.hpp"
#include "app/render/shape_meshes.hpp"
#include "app/render/text_cache.hpp"
#include "app/render/text_sizes.hpp"
#include "runtime/draw_list.hpp"

namespace render {

class SdlRenderer {
  public:
    // One frame in output pixels: runs of triangles, each drawn with one SDL_RenderGeometry
    // call, and runs of rectangles of one colour, each drawn with one SDL_RenderFillRectsF.
    struct Geometry {
        struct Batch {
            SDL_Texture* texture = nullptr;  // null for flat colour; else owned by the text cache
            bool opaque = false;             // flat and every vertex opaque: drawn unblended
            bool rects = false;              // a run of `rects` rather than triangles
            SDL_Color color{};               // the rectangles' colour
            int firstVertex = 0;
            int vertexCount = 0;
            int firstIndex = 0;
            int indexCount = 0;  // indices count from the batch's first vertex
            int firstRect = 0;
            int rectCount = 0;
            int firstStamp = 0;  // a run of `stamps` when stampCount > 0
            int stampCount = 0;
        };
        // Upright, unscaled text blended straight into `blendInto` (stampText).
        struct Stamp {
            const TextCoverage* text = nullptr;  // owned by the text cache
            SDL_Point at{};                      // in the renderer's viewport
            std::uint8_t alpha = 255;
        };
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<SDL_FRect> rects;
        std::vector<Stamp> stamps;
        std::vector<Batch> batches;
        // Where rectangles are filled straight into the pixels (fillRect, blendRect) rather than
        // each through SDL's queue of commands: the output surface, when the renderer draws
        // onto it and those can; else null. `blendClip` is the renderer's clip there, `blendOrigin`
        // its viewport's.
        SDL_Surface* blendInto = nullptr;
        SDL_Rect blendClip{};
        SDL_Point blendOrigin{};

        void clear() {
            vertices.clear();
            indices.clear();
            rects.clear();
            stamps.clear();
            batches.clear();
        }
        std::size_t triangles() const { return indices.size() / 3; }
    };

    // The renderer must outlive this object. `surface`: the surface a software renderer was made
    // on (a window's renderer finds its own). Throws std::runtime_error naming a font that is
    // missing or does not open.
    SdlRenderer(SDL_Renderer* renderer, std::filesystem::path fontRegular,
                std::filesystem::path fontBold, TextCache::Limits textLimits = {},
                SDL_Surface* surface = nullptr);
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // A new frame of a window: text whose size changed since the last one is rendered at a
    // size close by (TextSizes). Until the first call every text is rendered at its own size.
    void beginFrame() { sizes_.beginFrame(); }

    // Draws the list on top of what is there. scaleX and scaleY map stage units to output
    // pixels on their own (the stage fills the output; the aspect is not kept). Only what lies
    // inside the renderer's clip rectangle (or viewport) when the list is built is drawn.
    void render(const rt::DrawList& list, double scaleX, double scaleY);

    // The two halves of render(), apart for benchmarks and tests. The textures in the result
    // stay valid until the next build().
    const Geometry& build(const rt::DrawList& list, double scaleX, double scaleY);
    static void submit(SDL_Renderer* renderer, const Geometry& geometry);

    // Where the command draws, in output pixels (empty when it draws nothing).
    rt::Rect pixelBounds(const rt::DrawCommand& cmd, double scaleX, double scaleY);
    // A rectangle that holds where a command with those pixelBounds() draws once moved by
    // `shift` stage units, nothing else about it changed: they move with it, give or take the
    // rounding to whole pixels.
    static rt::Rect movedBounds(const rt::Rect& bounds, rt::Point shift, double scaleX,
                                double scaleY);
    // Rectangles of whole output pixels that the command paints in opaque colour whatever lay
    // beneath (empty ones where there are none): an opaque upright box, all of it, or with
    // rounded corners the two bands across and down that leave the corners out.
    std::array<rt::Rect, 2> opaqueAreas(const rt::DrawCommand& cmd, double scaleX, double scaleY);
    // The larger of opaqueAreas().
    rt::Rect cover(const rt::DrawCommand& cmd, double scaleX, double scaleY);
    // The part of that the command paints in its one fill colour: less where its stroke is
    // drawn over it; empty with a glow.
    rt::Rect plainArea(const rt::DrawCommand& cmd, double scaleX, double scaleY);
    // Whether `now`, which only moved from where the transform `was` placed it, draws the very
    // same pixels as there moved by whole pixels, and how far: on the software renderer, text
    // copied one texel a pixel and shapes whose corners, rounded to whole pixels, all moved
    // alike. None for whatever else (glow, scaled text) or where the corners moved apart.
    // Where it does, `bounds` becomes its pixelBounds().
    std::optional<WholeMove> wholeMove(const rt::DrawCommand& now, const rt::Matrix& was,
                                       double scaleX, double scaleY, rt::Rect& bounds);
    // Whether the command paints every pixel of `area` (output pixels) so: one of those
    // rectangles holds all of it.
    bool hides(const rt::DrawCommand& cmd, const SDL_Rect& area, double scaleX, double scaleY);

    const TextCache& textCache() const { return text_; }
    const ShapeMeshes& meshes() const { return meshes_; }

  private:
    // A batch of rectangles filled or blended straight into `geometry.blendInto`.
    static void fillInto(SDL_Renderer* renderer, const Geometry& geometry,
                         const Geometry::Batch& batch);
    // A batch of text stamped straight into `geometry.blendInto`.
    static void stamp(SDL_Renderer* renderer, const Geometry& geometry,
                      const Geometry::Batch& batch);
    void addShape(const rt::DrawCommand& cmd, const rt::Matrix& device, double scaleX,
                  double scaleY);
    void addGlow(const rt::DrawCommand& cmd, double scaleX, double scaleY, double alpha);
    void addText(const rt::DrawCommand& cmd, const rt::Matrix& device);
    // What a text shows, and its quad in shape units.
    struct TextLayout {
        TextCache::Texture tex;
        rt::Rect box;
        bool texelPerPixel = false;  // rendered at its size on screen, not stretched
    };
    // False when the text is not drawn.
    bool layoutText(const rt::DrawCommand& cmd, const rt::Matrix& device, TextLayout& out);
    // The corners of the quad in output pixels; whole pixels where it is upright.
    static void placeLayout(const TextLayout& layout, const rt::Matrix& device,
                            rt::Point (&corners)[4]);
    // The text's texture and the corners of its quad in output pixels; false when not drawn.
    bool placeText(const rt::DrawCommand& cmd, const rt::Matrix& device, TextCache::Texture& tex,
                   rt::Point (&corners)[4]);
    // `convex`: the mesh is the strip of a convex polygon whose corners are its points in order.
    // `spansId`: names the mesh's triangles for KeptSpans (0: none).
    void emit(const Mesh& mesh, const rt::Matrix& toPixels, rt::Color color, double alpha,
              bool convex = false, std::uint64_t spansId = 0);
    void emitRect(const rt::Rect& box, rt::Color color, double alpha);
    // A new batch of rectangles in `color` unless the last one is.
    Geometry::Batch& rectBatch(SDL_Color color);
    // Flat-colour triangles in SDL's software renderer, as the rectangles they cover.
    void emitSpans(const Mesh& mesh, const rt::Matrix& toPixels, SDL_Color color, bool convex,
                   std::uint64_t spansId);
    const ShapeMesh* meshFor(const rt::Shape& s, const rt::Matrix& device);
    // Where the renderer draws now: its clip, and the surface blendRect may blend into.
    void readDrawingState();
    rt::Point pixel(rt::Point p) const {
        return software_ ? rt::Point{roundHalfAway(p.x), roundHalfAway(p.y)} : p;
    }

    SDL_Renderer* renderer_;
    // SDL's software renderer. Its rasteriser drops the fraction of each vertex, and draws the
    // quads it takes for rectangles with other rounding; whole pixels make the two agree (no
    // cracks), and flat triangles are filled by SpanFill with the same coverage.
    bool software_ = false;
    SDL_Surface* surface_;  // the software renderer's own surface, when not a window's
    SDL_Rect clip_{};       // the renderer's clip while building, in output pixels
    KeptSpans spans_;
    TextCache text_;
    TextSizes sizes_;
    ShapeMeshes meshes_;
    Geometry geometry_;
    // Scratch space, kept to spare allocations from frame to frame.
    std::vector<rt::Point> outline_;
    std::vector<SDL_Point> corners_;
    Mesh mesh_;
};

}  // namespace render
