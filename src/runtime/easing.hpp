// Easing curves of the tweens: progress 0..1 in, eased progress out.
#pragma once

namespace rt {

enum class Ease { QuadOut, SineIn, BackOut, Linear };

double applyEase(Ease ease, double t);

}  // namespace rt
