/*
 * Picks the size to render a text at by comparing the sizes asked for in this frame with those of
 * the frame before. `renderPx` files each request under the text's words and style, then answers
 * with the rounded size or a rung. `beginFrame` moves the counter that tells the frames apart.
 */
#include "app/render/text_sizes.hpp"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Texts not asked for in this many frames are forgotten, checked as often.
constexpr std::uint64_t kForgetAfterFrames = 120;

}  // namespace

void TextSizes::beginFrame() {
    ++frame_;
    if (frame_ % kForgetAfterFrames == 0) forgetOld();
}

void TextSizes::forgetOld() {
    std::erase_if(asked_, [&](const auto& item) { return item.second.frame + 1 < frame_; });
}

int TextSizes::exact(double px) {
    return static_cast<int>(std::min<long>(std::lround(px), kMaxPx));
}

int TextSizes::rungAtOrAbove(double px) {
    if (px >= kMaxPx) return kMaxPx;
    // For 20, 17.29 steps become 18, and 2^4.5 = 22.63 becomes 23; the 1e-9 keeps rounding errors
    // from lifting 16 a rung.
    const double step = std::ceil(std::log2(px) * kRungsPerOctave - 1e-9);
    const double rung = std::ceil(std::exp2(step / kRungsPerOctave) - 1e-9);
    return static_cast<int>(std::min<double>(std::max(rung, std::ceil(px)), kMaxPx));
}

int TextSizes::renderPx(const Text& text, double exactPx, bool ownScale) {
    if (frame_ == 0) return exact(exactPx);
    key_.assign(text.words);
    key_.push_back('\0');
    key_.push_back(static_cast<char>(text.bold));
    key_.push_back(static_cast<char>(text.align));
    for (int shift : {0, 8, 16}) key_.push_back(static_cast<char>((text.rgb >> shift) & 0xFF));
    auto it = asked_.find(std::string_view(key_));
    if (it == asked_.end()) it = asked_.emplace(key_, Asked{}).first;
    Asked& a = it->second;
    // Only a frame's first request shifts the sizes, so `last` and the answers hold until the next
    // frame.
    if (a.frame != frame_) {
        if (a.frame + 1 == frame_) {
            a.last.swap(a.now);
        } else {
            a.last.clear();
        }
        a.now.clear();
        a.frame = frame_;
    }
    if (std::find(a.now.begin(), a.now.end(), exactPx) == a.now.end()) a.now.push_back(exactPx);
    // After 20 in the last frame, 20.1 gives 20 but 21 gives 23.
    const bool steady = ownScale || a.last.empty() ||
                        std::any_of(a.last.begin(), a.last.end(),
                                    [&](double px) { return std::abs(px - exactPx) <= kSteadyPx; });
    return steady ? exact(exactPx) : rungAtOrAbove(exactPx);
}

}  // namespace render
