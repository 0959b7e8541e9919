// Items leaving the bar: take functions remove an item when what was made from it is taken;
// return functions hand a multi-use tool back after a use, or retire it after its last.
#include <algorithm>

#include "game/item_ids.hpp"
#include "game/shell/ads.hpp"
#include "game/use/tools.hpp"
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

void handBackTool(Ads& root, const Tool& tool) {
    const int done = usesDone(root.state(), tool);
    if (done == static_cast<int>(tool.uses.size())) {
        root.coomonboo = false;
        root.EnabledFunc();
        removeFromBar(root, tool.item);
    } else if (done > 0) {
        if (auto item = root.findPath("pannals.content.md" + std::to_string(tool.item))) {
            item->setVisible(true);
        }
        root.subtakeInv(tool.item);
    } else {
        root.coomonboo = false;
    }
}

void Ads::StoneFun() {
    handBackTool(*this, *toolOf(item::stone1));
}
void Ads::GlassFun() {
    handBackTool(*this, *toolOf(item::glass1));
}
void Ads::HacksawPieceFun() {
    handBackTool(*this, *toolOf(item::hacksawpiece1));
}
void Ads::SickleFun() {
    handBackTool(*this, *toolOf(item::sickle2));
}
void Ads::PetrolcanFun() {
    handBackTool(*this, *toolOf(item::petrolcan3));
}
void Ads::HammerFun() {
    handBackTool(*this, *toolOf(item::hammer3));
}
void Ads::RopeFun() {
    handBackTool(*this, *toolOf(item::rope1));
}

}  // namespace game
