// What the driver needs of the application it runs, so it does not depend on the game.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/services.hpp"
#include "runtime/runtime.hpp"

namespace headless {

class ScenarioHost {
  public:
    virtual ~ScenarioHost();
    virtual rt::Runtime& runtime() = 0;
    // A field of the game state by its qualified name ("MyVar.NAME", "Ads.NAME"); nothing
    // when there is no such field.
    virtual std::optional<nlohmann::ordered_json> field(std::string_view qualifiedName) const = 0;
    // The inventory bar's window onto the list: the index of the first item it shows and how
    // many slots it shows. Nothing while there is no bar.
    struct BarWindow {
        int first = 0;
        int shown = 0;
    };
    virtual std::optional<BarWindow> inventoryBar() = 0;

    // The application's guide to its solution: the number of the next step (0 when none is
    // left), how many steps remain, and following it by touches, `wait` advancing virtual
    // time as the script's `wait` does, for `steps` steps (none: to the end). Following
    // throws ActionError naming the step and the state where it cannot go on. An application
    // without a guide throws ActionError from all three.
    virtual int guideNext();
    virtual int guideRemaining();
    virtual void followGuide(const std::function<void(double ms)>& wait, std::optional<int> steps);
};

// Constructs the application on the services and starts it. May throw; the driver reports it.
using HostFactory = std::function<std::unique_ptr<ScenarioHost>(platform::PlatformServices&)>;

}  // namespace headless
