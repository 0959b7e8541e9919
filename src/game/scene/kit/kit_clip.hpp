// The clip class the kit makes of a row: each scripted frame runs its row's steps.
#pragma once

#include <functional>

#include "game/scene/kit/clip_row.hpp"
#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/clip.hpp"

namespace game::kit {

class KitClip : public rt::Clip {
  public:
    KitClip(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root, const ClipRow& row,
            MyVar& state);

  private:
    void run(const FrameSteps& frame);
    // False when the step moved the clip to another frame, which ends the frame's steps.
    bool perform(const Step& step);
    void armDoor(const Door& door);
    // Arms `area` for one tap: the tap disarms it, then runs `onTap`.
    void armOneTap(const rt::DisplayPtr& area, std::function<void()> onTap);

    Ads& root_;
    MyVar& state_;
};

}  // namespace game::kit
