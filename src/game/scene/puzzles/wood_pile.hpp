// The wood pile of view mv31 (Symbol70_438). Once the glass has burnt the twine, the eight
// pieces of wood are cleared one tap at a time, each fading out; the rod beneath is tappable
// from the first cleared piece on, wherever no piece still lies over it. Cleared pieces stay
// away on every later showing (WoodArr).
#pragma once

#include "game/scene/kit/clip_needs.hpp"
#include "game/shell/root_link.hpp"
#include "game/state/my_var.hpp"
#include "runtime/clip.hpp"

namespace game {

class WoodPile : public rt::Clip {
  public:
    static constexpr const char* kClassName = "Symbol70_438";

    WoodPile(rt::Runtime& runtime, const rt::Symbol& symbol, Ads& root, MyVar& state);

    static kit::ClipNeeds needs();

  private:
    void rest();  // the stop frame after the glass step
    void setUpPile();
    void clearWood(int k);
    void armRod();
    void takeRod();

    Ads& root_;
    MyVar& state_;
};

}  // namespace game
