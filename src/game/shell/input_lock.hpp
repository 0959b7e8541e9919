// The input lock: while it holds, nothing in the root clip takes touches (an animated step, a
// fly-in, a flight back). The root clip's DisabledFunc and EnabledFunc set it; one switch, the
// last call wins.
#pragma once

#include "runtime/stage.hpp"

namespace game {

class InputLock {
  public:
    explicit InputLock(rt::Stage& stage) : stage_(stage) {}

    void lock() { stage_.setInputLocked(true); }
    void unlock() { stage_.setInputLocked(false); }

  private:
    rt::Stage& stage_;
};

}  // namespace game
