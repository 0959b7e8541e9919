// The game as a scenario host: the driver runs it through this and knows nothing else of it.
#pragma once

#include <string>

#include "app/headless/scenario_host.hpp"
#include "game/game.hpp"

namespace headless {

class GameHost final : public ScenarioHost {
  public:
    // Loads the content and starts the game (throws rt::ContentError on bad content).
    GameHost(platform::PlatformServices& services, const game::GamePaths& paths);

    rt::Runtime& runtime() override { return game_.runtime(); }
    // "MyVar.NAME" and "Ads.NAME" from the game's field registry.
    std::optional<nlohmann::ordered_json> field(std::string_view qualifiedName) const override;
    std::optional<BarWindow> inventoryBar() override;
    int guideNext() override;
    int guideRemaining() override;
    void followGuide(const std::function<void(double ms)>& wait, std::optional<int> steps) override;

  private:
    game::Game game_;
};

HostFactory gameHostFactory(game::GamePaths paths);

// The name the game opens its local store by (for `set store` and `store.KEY`).
std::string gameStoreName();

}  // namespace headless
