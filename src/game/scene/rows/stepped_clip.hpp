// Shapes shared by many rows: a content clip cut into labelled steps, and a display that rests
// on frame 1 (rebuilt from the flags) and frame 2.
#pragma once

#include <string_view>
#include <vector>

#include "game/scene/kit/clip_row.hpp"

namespace game::rows {

// No unlock frame: the stop frame hands a tool back, whose fly-in ends with input unlocked.
inline constexpr int kNoUnlock = 0;

// One labelled step: the use rule sets `startedBy` and plays the label on frame `lock`; the
// frame `unlock` unlocks input; the stop frame, labelled `stopLabel`, runs `atStop`.
struct StepFrames {
    Condition startedBy;
    int lock;
    int unlock;
    int stop;
    std::string_view stopLabel;
    std::vector<kit::Step> atStop = {};
};

// Frame 1 stops and jumps to the first step's stop label once that step is done; each stop frame
// runs its steps, then jumps on to the next step's stop label once that one is done too, so a
// shown clip lands on the furthest state reached. `more` adds frames of their own (the frame of
// a taken label).
kit::ClipRow steppedClip(std::string_view className, std::vector<StepFrames> steps,
                         std::vector<kit::FrameSteps> more = {});

// The usual one-step content: played from "a2" (locks on frame 2), resting on "a3" at `stop`.
struct OneStep {
    std::string_view className;
    Condition startedBy;
    int unlock;
    int stop;
    std::vector<kit::Step> atStop;
    std::vector<kit::FrameSteps> more = {};
};
kit::ClipRow oneStepClip(OneStep step);

// A clip that only shows state: frame 1 stops and runs `restore`, frame 2 only stops.
kit::ClipRow restingDisplay(std::string_view className, std::vector<kit::Step> restore);

}  // namespace game::rows
