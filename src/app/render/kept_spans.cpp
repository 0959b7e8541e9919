/*
 * Turns flat shapes into pixel rectangles, reusing earlier results when the same shape returns at
 * another whole-pixel offset. A request looks up an entry by id and a hash of the corners relative
 * to the first; a finished entry is shifted and clipped, and otherwise the triangles are
 * rasterised straight into the clip. Entries pass through two stages: the first request stores
 * only corners, the second makes the rectangles. The end-of-frame step advances the frame counter
 * that ages entries and trims the store.
 */
#include "app/render/kept_spans.hpp"

#include <algorithm>

#include "app/render/pixel_round.hpp"
#include "app/render/tessellate.hpp"

namespace render {
namespace {

// Entries not asked for in this many frames are dropped, and all once they hold more corners
// and rectangles than this (8 and 16 bytes each).
constexpr std::uint64_t kKeepFrames = 240;
// That is 131072 items, 1 to 2 MiB of them. Only endFrame tests it, so a single frame can run past
// it.
constexpr std::size_t kMaxKept = 1 << 17;
// Shapes reaching further than this many pixels either way are not kept whole.
constexpr int kMaxKeptSize = 4096;

SDL_Point operator-(SDL_Point a, SDL_Point b) {
    return {a.x - b.x, a.y - b.y};
}

}  // namespace

void KeptSpans::fill(std::uint64_t id, const std::vector<SDL_Point>& corners, Triangles triangles,
                     const SDL_Rect& clip, std::vector<SDL_FRect>& out) {
    const Entry* entry = id != 0 && !corners.empty() ? entryFor(id, corners, triangles) : nullptr;
    if (!entry) {
        rasterise(corners, triangles, clip, out);
        return;
    }
    const SDL_Point at = corners.front();
    const int clipBottom = clip.y + clip.h;
    // Copied by value, because the kept rectangle must stay relative to the first corner for later
    // requests.
    for (SDL_Rect r : entry->rects) {
        r.x += at.x;
        r.y += at.y;
        if (r.y >= clipBottom) break;  // rows from the top
        if (clipRect(r, clip)) {
            out.push_back({static_cast<float>(r.x), static_cast<float>(r.y),
                           static_cast<float>(r.w), static_cast<float>(r.h)});
        }
    }
}

std::size_t KeptSpans::Hash::operator()(const Key& k) const {
    return static_cast<std::size_t>((k.id * 0x9e3779b97f4a7c15ULL) ^ k.corners);
}

const KeptSpans::Entry* KeptSpans::entryFor(std::uint64_t id, const std::vector<SDL_Point>& corners,
                                            Triangles triangles) {
    const SDL_Point at = corners.front();
    SDL_Point lo = at, hi = at;
    std::uint64_t hash = corners.size();
    // Offsets make the hash independent of position: corners (10,20), (14,20), (14,26) give (0,0),
    // (4,0), (4,6), and so does the same triangle moved by (3,5).
    for (const SDL_Point& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        const SDL_Point d = p - at;
        hash = (hash ^ static_cast<std::uint32_t>(d.x) ^
                (std::uint64_t{static_cast<std::uint32_t>(d.y)} << 32)) *
               0x100000001b3ULL;
    }
    // Leaves before an entry is added, so fill rasterises such a shape within its clip on each
    // request.
    if (hi.x - lo.x > kMaxKeptSize || hi.y - lo.y > kMaxKeptSize) return nullptr;

    auto [it, added] = entries_.try_emplace(Key{id, hash});
    Entry& e = it->second;
    e.usedInFrame = frame_;
    const auto relative = [&](SDL_Point kept, SDL_Point p) {
        const SDL_Point d = p - at;
        return kept.x == d.x && kept.y == d.y;
    };
    // Equal hashes don't prove equal corners, so the offsets are compared as well. The stored list
    // lacks the first corner, whose offset is always zero, hence the + 1. A mismatch makes the
    // entry start over with the new corners.
    const bool same = !added && e.corners.size() + 1 == corners.size() &&
                      std::equal(e.corners.begin(), e.corners.end(), corners.begin() + 1, relative);
    if (same && e.made) return &e;
    // Takes the entry's old share out of the total before its vectors change; the new share is
    // added back below. A new entry subtracts zero.
    kept_ -= e.corners.size() + e.rects.size();
    e.rects.clear();
    e.made = same;  // asked for the second time
    if (!same) {
        e.corners.clear();
        for (std::size_t i = 1; i < corners.size(); ++i) e.corners.push_back(corners[i] - at);
    } else {
        made_.clear();
        // The clip here is the shape's own bounding box, not the caller's, so that the kept
        // rectangles can serve a later request with a different clip.
        rasterise(corners, triangles, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}, made_);
        for (const SDL_FRect& f : made_) {
            e.rects.push_back({static_cast<int>(f.x) - at.x, static_cast<int>(f.y) - at.y,
                               static_cast<int>(f.w), static_cast<int>(f.h)});
        }
    }
    kept_ += e.corners.size() + e.rects.size();
    return e.made ? &e : nullptr;
}

void KeptSpans::rasterise(const std::vector<SDL_Point>& corners, Triangles triangles,
                          const SDL_Rect& clip, std::vector<SDL_FRect>& out) {
    spans_.begin(clip);
    if (triangles.convex && !corners.empty()) {
        // The same polygon cut into a strip from its top corner down, as it lies on the screen:
        // the same pixels, each triangle a few rows rather than the whole height.
        const auto top = static_cast<std::size_t>(
            std::min_element(corners.begin(), corners.end(),
                             [](const SDL_Point& l, const SDL_Point& r) {
                                 return l.y < r.y || (l.y == r.y && l.x < r.x);
                             }) -
            corners.begin());
        // Wraps round the polygon: with four corners and top 2, k = 0..3 reads corners 2, 3, 0, 1.
        const auto at = [&](int k) {
            return corners[(top + static_cast<std::size_t>(k)) % corners.size()];
        };
        zigzagStrip(static_cast<int>(corners.size()),
                    [&](int a, int b, int c) { spans_.add(at(a), at(b), at(c)); });
    } else {
        const auto corner = [&](std::size_t i) {
            return corners[static_cast<std::size_t>(triangles.indices[i])];
        };
        for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
            spans_.add(corner(i), corner(i + 1), corner(i + 2));
        }
    }
    spans_.finish(out);
}

void KeptSpans::endFrame() {
    ++frame_;
    // An entry is stale once more than 240 frames have passed, but is looked for only at multiples
    // of 240 or when over the limit. Last used in frame 239, it goes at 480; last used in 240, it
    // can stay until 720.
    if (frame_ % kKeepFrames != 0 && kept_ <= kMaxKept) return;
    // Too much kept: first what was seen only once (shapes on the move), then everything.
    for (const bool all : {false, true}) {
        const bool tooMany = kept_ > kMaxKept;
        std::erase_if(entries_, [&](const auto& kv) {
            return (tooMany && (all || !kv.second.made)) ||
                   kv.second.usedInFrame + kKeepFrames < frame_;
        });
        // Recounted after each pass, so the second pass empties the store only if dropping the
        // unmade entries was not enough.
        kept_ = 0;
        for (const auto& [key, e] : entries_) kept_ += e.corners.size() + e.rects.size();
    }
}

}  // namespace render
