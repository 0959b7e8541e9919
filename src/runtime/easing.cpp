/*
 * Turns tween progress into eased progress with one closed formula per curve.
 */
#include "runtime/easing.hpp"

#include <cmath>

namespace rt {

double applyEase(Ease ease, double t) {
    switch (ease) {
        case Ease::QuadOut:
            return -t * (t - 2);
        case Ease::SineIn:
            return 1 - std::cos(t * M_PI / 2);
        // Overshoots before settling: t = 0.5 gives about 1.088, t = 1 exactly 1.
        case Ease::BackOut: {
            constexpr double s = 1.70158;
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::Linear:
            return t;
    }
    return t;
}

}  // namespace rt
