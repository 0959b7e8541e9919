/*
 * Gives a host without a guide its default answers: each of the three guide calls throws
 * ActionError, so a script's guide command or check fails with a message.
 */
#include "app/headless/scenario_host.hpp"

#include "app/headless/action_error.hpp"

namespace headless {

ScenarioHost::~ScenarioHost() = default;

int ScenarioHost::guideNext() {
    throw ActionError("this application has no guide");
}

int ScenarioHost::guideRemaining() {
    throw ActionError("this application has no guide");
}

void ScenarioHost::followGuide(const std::function<void(double)>&, std::optional<int>) {
    throw ActionError("this application has no guide");
}

}  // namespace headless
