/*
 * Shows the pile in three stages: a first frame that waits for the glass, a frame that locks
 * input, and a rest frame where wood and rod take taps. The rest frame first hands the glass back
 * if that is still due, then setUpPile rebuilds the pile from WoodArr. Each cleared piece leads to
 * armRod, and taking the rod records it and adds the item.
 */
#include "game/scene/puzzles/wood_pile.hpp"

#include "game/scene/scene_clip_touch.hpp"
#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "game/use/tools.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr int kWoodPieces = 8;
constexpr int kRestFrame = 17;
constexpr double kFadeSeconds = 0.4;
constexpr int kRodItem = 21;
constexpr int kView = 31;
constexpr const char* kTapKey = "take";

std::string woodName(int k) {
    return "wood" + std::to_string(k);
}

}  // namespace

WoodPile::WoodPile(rt::Runtime& runtime, const rt::Symbol& symbol, MyVar& state)
    : rt::Clip(runtime, symbol), state_(state) {
    addFrameScript(1, [this] {
        stop();
        if (state_.GlassHitArr.is(3)) gotoAndStop("a3");
    });
    addFrameScript(2, [this] { lockInput(this->runtime()); });
    addFrameScript(kRestFrame, [this] { rest(); });
}

kit::ClipNeeds WoodPile::needs() {
    kit::ClipNeeds needs{kClassName, kRestFrame, {"a3"}, {"rod1"}};
    for (int k = 1; k <= kWoodPieces; ++k) needs.children.push_back(woodName(k));
    return needs;
}

void WoodPile::rest() {
    stop();
    auto root = Ads::of(runtime());
    if (!root) return;
    // Holds the clip alive through handBackTool, so that destroyed() can still be asked
    // afterwards.
    auto keepAlive = shared_from_this();
    // The glass comes back (or is retired) once for this use; its fly-in unlocks input.
    if (state_.GlassHitArr.is(3) && !state_.glass3_hitted) {
        // Set before the tool is handed back, so a later visit to this frame does not hand it back
        // again.
        state_.glass3_hitted = true;
        handBackTool(*root, *ToolRef("GlassFun"));
    }
    if (!destroyed()) setUpPile();
}

// With flags 2 and 5 set, those two pieces are hidden, the rod is armed and the other visible
// pieces take taps. With no flag set the rod stays unarmed.
void WoodPile::setUpPile() {
    for (int k = 1; k <= kWoodPieces; ++k) {
        auto piece = childByName(woodName(k));
        if (!piece) continue;
        if (state_.WoodArr.is(k)) {
            piece->setVisible(false);
            armRod();
        } else if (piece->visible()) {
            armTap(*piece, kTapKey, [this, k] { clearWood(k); });
        }
    }
}

// The flag is set before the fade, so a game saved during it restores with the piece gone.
void WoodPile::clearWood(int k) {
    auto piece = childByName(woodName(k));
    if (!piece) return;
    state_.WoodArr.set(k);
    // Disarmed at once, so the fading piece cannot be tapped a second time.
    disarmTap(*piece, kTapKey);
    lockInput(runtime());
    // The tween's callback gets handles instead of this, since the clip or the piece may be gone
    // when the fade ends.
    rt::Handle<WoodPile> self(std::static_pointer_cast<WoodPile>(shared_from_this()));
    rt::Handle<rt::DisplayObject> faded(piece);
    runtime().tweens().to(piece, kFadeSeconds, {.alpha = 0}, rt::Ease::QuadOut, [self, faded] {
        auto pile = self.lock();
        auto gone = faded.lock();
        if (!pile || !gone) return;
        gone->setVisible(false);
        unlockInput(pile->runtime());
        pile->armRod();
    });
}

void WoodPile::armRod() {
    auto rod = childByName("rod1");
    if (!rod) return;
    // A rod already taken is hidden here, so the callers need not test for it.
    if (state_.RodTakeArr.is(1)) {
        rod->setVisible(false);
        return;
    }
    // Attached under one key, so arming it again changes nothing.
    armTap(*rod, kTapKey, [this] { takeRod(); });
}

void WoodPile::takeRod() {
    auto rod = childByName("rod1");
    auto root = Ads::of(runtime());
    if (!rod || !root) return;
    state_.RodTakeArr.set(1);
    state_.FrmArr.set(kView);
    disarmTap(*rod, kTapKey);
    rod->setVisible(false);
    root->subtakeInv(kRodItem);
}

}  // namespace game
