// Temporary: the inventory's add and take operations reduced to the inventory list, until the
// inventory bar with its fly-in lands; then this file goes.
#include <algorithm>

#include "game/shell/ads.hpp"

namespace game {
namespace {

void removeItem(Ads& root, int id) {
    std::erase(root.array, id);
    root.layOutBar();
}

}  // namespace

void Ads::subtakeInv(int id) {
    if (std::find(array.begin(), array.end(), id) == array.end()) array.insert(array.begin(), id);
    layOutBar();
}

void Ads::Scroll1TakeFun() {
    removeItem(*this, 19);
}

void Ads::Cloth2TakeFun() {
    removeItem(*this, 65);
}

}  // namespace game
