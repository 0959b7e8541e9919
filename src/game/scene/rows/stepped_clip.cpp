/*
 * Builds clip rows, lists of frame numbers with the steps to run there, from shorter descriptions.
 * steppedClip does the general work, oneStepClip feeds it a single step, and restingDisplay fills
 * its two frames directly. All take their arguments by value and move the step lists out of them.
 */
#include "game/scene/rows/stepped_clip.hpp"

namespace game::rows {

using namespace kit;

ClipRow steppedClip(std::string_view className, std::vector<StepFrames> steps,
                    std::vector<FrameSteps> more) {
    ClipRow row{className, {}};
    std::vector<Step> first{Stop{}};
    // Without steps, frame 1 only stops.
    if (!steps.empty())
        first.push_back(GoIf{.when = steps.front().startedBy, .label = steps.front().stopLabel});
    row.frames.push_back({1, std::move(first)});
    for (std::size_t k = 0; k < steps.size(); ++k) {
        StepFrames& step = steps[k];
        row.frames.push_back({step.lock, {Lock{}}});
        if (step.unlock != kNoUnlock) row.frames.push_back({step.unlock, {Unlock{}}});
        std::vector<Step> atStop{Stop{}};
        for (Step& s : step.atStop) atStop.push_back(std::move(s));
        // The last step has no successor, so its stop frame gets no jump. With two steps, the
        // first one's stop frame ends in a jump to the second's stopLabel, placed after atStop so
        // that those steps come first.
        if (k + 1 < steps.size()) {
            atStop.push_back(GoIf{.when = steps[k + 1].startedBy, .label = steps[k + 1].stopLabel});
        }
        row.frames.push_back({step.stop, std::move(atStop)});
    }
    for (FrameSteps& frame : more) row.frames.push_back(std::move(frame));
    return row;
}

ClipRow oneStepClip(OneStep step) {
    return steppedClip(step.className,
                       {{.startedBy = std::move(step.startedBy),
                         .lock = 2,
                         .unlock = step.unlock,
                         .stop = step.stop,
                         .stopLabel = "a3",
                         .atStop = std::move(step.atStop)}},
                       std::move(step.more));
}

ClipRow restingDisplay(std::string_view className, std::vector<Step> restore) {
    std::vector<Step> first{Stop{}};
    for (Step& s : restore) first.push_back(std::move(s));
    return {className, {{1, std::move(first)}, {2, {Stop{}}}}};
}

}  // namespace game::rows
