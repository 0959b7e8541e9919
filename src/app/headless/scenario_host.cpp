#include "app/headless/scenario_host.hpp"

namespace headless {

ScenarioHost::~ScenarioHost() = default;

}  // namespace headless
