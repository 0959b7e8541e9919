// A take function: the item that leaves the bar when something made from it is taken (in the
// examine panel, from a solved lock), or a tool retired after its last use. Rows name it as the
// game's handlers are named ("Cloth2TakeFun") beside the item it removes.
#pragma once

#include <string_view>

namespace game {

class Ads;

struct TakeFn {
    std::string_view name;  // Cloth2TakeFun, Sickle1TakeFun, ...
    int item;
};

// RemFun, the item's clip out of sight, the id out of the list, the bar laid out again. An item
// no longer in the list (a tool retired after its last use) still has its clip moved away.
void runTakeFn(Ads& root, const TakeFn& takeFn);

}  // namespace game
