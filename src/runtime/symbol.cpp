/*
 * Answers what the authored timeline says for a frame: the properties a placement's keyframes
 * give, blended between neighbouring keys, and the label in force.
 */
#include "runtime/symbol.hpp"

namespace rt {
namespace {
// A value set only in the later key leaves out unset, so it takes effect on that key's frame and
// not gradually.
void lerpInto(std::optional<double>& out, const std::optional<double>& a,
              const std::optional<double>& b, double t) {
    if (a && b) {
        out = *a + (*b - *a) * t;
    } else if (a) {
        out = a;
    }
}
}  // namespace

std::optional<KeyProps> Placement::keyedProps(int frame) const {
    const Keyframe* before = nullptr;
    const Keyframe* after = nullptr;
    for (const Keyframe& key : keys) {
        if (key.frame <= frame) {
            before = &key;
        } else {
            after = &key;
            break;
        }
    }
    if (!before) return std::nullopt;
    if (!after || before->frame == frame) return before->props;
    // Keys at frames 1 and 5 give t = 0.25 on frame 2, so x going from 0 to 100 reads 25.
    const double t = static_cast<double>(frame - before->frame) /
                     static_cast<double>(after->frame - before->frame);
    KeyProps out;
    lerpInto(out.x, before->props.x, after->props.x, t);
    lerpInto(out.y, before->props.y, after->props.y, t);
    lerpInto(out.scaleX, before->props.scaleX, after->props.scaleX, t);
    lerpInto(out.scaleY, before->props.scaleY, after->props.scaleY, t);
    lerpInto(out.rotation, before->props.rotation, after->props.rotation, t);
    lerpInto(out.alpha, before->props.alpha, after->props.alpha, t);
    return out;
}

std::optional<int> Symbol::labelFrame(std::string_view label) const {
    auto it = labels.find(label);
    if (it == labels.end()) return std::nullopt;
    return it->second;
}

std::string Symbol::labelAt(int frame) const {
    std::string best;
    int bestFrame = 0;
    for (const auto& [label, at] : labels) {
        // The map is ordered by name, not frame, so every label is checked; of two on one frame,
        // the first by name wins.
        if (at <= frame && at > bestFrame) {
            best = label;
            bestFrame = at;
        }
    }
    return best;
}

}  // namespace rt
