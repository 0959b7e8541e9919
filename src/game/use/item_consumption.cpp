// Items leaving the bar: take functions remove an item when what was made from it is taken;
// return functions hand a multi-use tool back after a use, or retire it after its last.
#include <algorithm>

#include "game/shell/ads.hpp"
#include "game/state/my_var.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr double kRemovedX = 1500;

// RemFun, the item's clip out of sight, the id out of the list, the bar laid out again.
void removeFromBar(Ads& root, int id) {
    root.RemFun();
    if (auto item = root.findPath("pannals.content.md" + std::to_string(id))) {
        item->setX(kRemovedX);
    }
    std::erase(root.array, id);
    root.layOutBar();
}

// A tool's return after a use: retired once every use is done, else back into the bar.
void returnTool(Ads& root, int id, const FlagArray& uses, int count, void (Ads::*retire)()) {
    const int done = uses.count(count);
    if (done == count) {
        root.coomonboo = false;
        root.EnabledFunc();
        (root.*retire)();
    } else if (done > 0) {
        if (auto item = root.findPath("pannals.content.md" + std::to_string(id))) {
            item->setVisible(true);
        }
        root.subtakeInv(id);
    } else {
        root.coomonboo = false;
    }
}

}  // namespace

void Ads::Cloth2TakeFun() {
    removeFromBar(*this, 65);
}
void Ads::Sickle1TakeFun() {
    removeFromBar(*this, 2);
}
void Ads::Bowl1TakeFun() {
    removeFromBar(*this, 3);
}
void Ads::Ladder1TakeFun() {
    removeFromBar(*this, 4);
}
void Ads::StoneTakeFun() {
    removeFromBar(*this, 12);
}
void Ads::Key2TakeFun() {
    removeFromBar(*this, 13);
}
void Ads::Bag1TakeFun() {
    removeFromBar(*this, 18);
}
void Ads::Scroll1TakeFun() {
    removeFromBar(*this, 19);
}
void Ads::GlassTakeFun() {
    removeFromBar(*this, 15);
}
void Ads::HacksawPieceTakeFun() {
    removeFromBar(*this, 16);
}
void Ads::Petrolcan1TakeFun() {
    removeFromBar(*this, 25);
}
void Ads::SickleTakeFun() {
    removeFromBar(*this, 24);
}
void Ads::Bucket1TakeFun() {
    removeFromBar(*this, 31);
}
void Ads::PetrolcanTakeFun() {
    removeFromBar(*this, 34);
}
void Ads::CuttingPlier1TakeFun() {
    removeFromBar(*this, 39);
}
void Ads::Hammer1TakeFun() {
    removeFromBar(*this, 41);
}
void Ads::HammerTakeFun() {
    removeFromBar(*this, 42);
}
void Ads::Hook1TakeFun() {
    removeFromBar(*this, 47);
}
void Ads::Magnet1TakeFun() {
    removeFromBar(*this, 53);
}
void Ads::RopeTakeFun() {
    removeFromBar(*this, 20);
}
void Ads::Screwdriver1TakeFun() {
    removeFromBar(*this, 56);
}
void Ads::Trowel1TakeFun() {
    removeFromBar(*this, 62);
}

void Ads::StoneFun() {
    returnTool(*this, 12, state_.StoneHitArr, 4, &Ads::StoneTakeFun);
}
void Ads::GlassFun() {
    returnTool(*this, 15, state_.GlassHitArr, 3, &Ads::GlassTakeFun);
}
void Ads::HacksawPieceFun() {
    returnTool(*this, 16, state_.HacksawPieceHitArr, 3, &Ads::HacksawPieceTakeFun);
}
void Ads::SickleFun() {
    returnTool(*this, 24, state_.SickleHitArr, 2, &Ads::SickleTakeFun);
}
void Ads::PetrolcanFun() {
    returnTool(*this, 34, state_.PetrolcanHitArr, 2, &Ads::PetrolcanTakeFun);
}
void Ads::HammerFun() {
    returnTool(*this, 42, state_.HammerHitArr, 3, &Ads::HammerTakeFun);
}
// The rope counts its uses on the hook on mv4 and on the magnet; putting it into the hook is
// not one of them.
void Ads::RopeFun() {
    returnTool(*this, 20, state_.RopeHitArr, 2, &Ads::RopeTakeFun);
}

}  // namespace game
