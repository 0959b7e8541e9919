/*
 * Adapts one game to the interface the scenario driver works with: the game starts with the host,
 * and reads and guide calls are passed on to it.
 */
#include "app/headless/game_host.hpp"

#include <memory>

#include "app/headless/guide_solver.hpp"
#include "game/shell/ads.hpp"
#include "game/state/save_record.hpp"

namespace headless {

GameHost::GameHost(platform::PlatformServices& services, const game::GamePaths& paths)
    : game_(services, paths) {
    game_.start();
}

std::optional<nlohmann::ordered_json> GameHost::field(std::string_view qualifiedName) const {
    return game_.fields().get(qualifiedName);
}

int GameHost::guideNext() {
    // The `headless::` is needed: inside the class the plain name finds this member, which takes
    // no argument, and not the free function.
    return headless::guideNext(game_);
}

int GameHost::guideRemaining() {
    return headless::guideRemaining(game_);
}

void GameHost::followGuide(const std::function<void(double)>& wait, std::optional<int> steps) {
    headless::followGuide(game_, wait, steps);
}

std::optional<ScenarioHost::BarWindow> GameHost::inventoryBar() {
    game::Ads& root = game_.root();
    // Without the `pannals` child there is no bar to describe, so the caller gets nothing instead
    // of a window starting at some row.
    if (!root.childByName("pannals")) return std::nullopt;
    return BarWindow{root.barView().firstRow(), game::InventoryBarView::kVisibleSlots};
}

HostFactory gameHostFactory(game::GamePaths paths) {
    // The lambda owns its copy of the paths and hands it on unchanged, so one factory can make
    // several hosts.
    return [paths = std::move(paths)](platform::PlatformServices& services) {
        return std::make_unique<GameHost>(services, paths);
    };
}

std::string gameStoreName() {
    return std::string(game::kStoreName);
}

}  // namespace headless
