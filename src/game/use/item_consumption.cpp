// Items leaving the bar: take functions remove an item when what was made from it is taken;
// a multi-use tool is handed back after a use, or retired after its last.
#include <algorithm>

#include "game/shell/ads.hpp"
#include "game/shell/root_children.hpp"
#include "game/use/take_function.hpp"
#include "game/use/tools.hpp"
#include "runtime/runtime.hpp"

namespace game {
namespace {

constexpr double kRemovedX = 1500;

}  // namespace

void runTakeFn(Ads& root, const TakeFn& takeFn) {
    root.RemFun();
    if (auto item = root.findPath(root::itemClipPath(takeFn.item))) {
        item->setX(kRemovedX);
    }
    std::erase(root.array, takeFn.item);
    root.layOutBar();
}

void handBackTool(Ads& root, const Tool& tool) {
    const int done = usesDone(root.state(), tool);
    if (done == static_cast<int>(tool.uses.size())) {
        root.coomonboo = false;
        root.EnabledFunc();
        runTakeFn(root, {.name = tool.retiredBy, .item = tool.item});
    } else if (done > 0) {
        if (auto item = root.findPath(root::itemClipPath(tool.item))) {
            item->setVisible(true);
        }
        root.subtakeInv(tool.item);
    } else {
        root.coomonboo = false;
    }
}

}  // namespace game
