#include "app/headless/scenario_set_keys.hpp"

#include <string>

#include "app/headless/service_set_keys.hpp"
#include "app/headless/set_context.hpp"

namespace headless {
namespace {

std::optional<std::string> notEmpty(std::string_view value) {
    if (value.empty()) return std::string("the value is missing");
    return std::nullopt;
}

void setArch(SetContext& context, std::string_view value) {
    context.platform.app().setArchitecture(std::string(value));
}

void setNetwork(SetContext& context, std::string_view value) {
    auto& network = context.platform.network();
    network.setState(value == "down"       ? platform::NetworkState::Down
                     : value == "unlisted" ? platform::NetworkState::Unlisted
                                           : platform::NetworkState::Up);
    // Once the application runs, a change is also announced.
    if (context.started) network.notifyChange();
}

void setStore(SetContext& context, std::string_view value) {
    context.store.seed(context.scriptFolder / std::string(value));
}

}  // namespace

void addPlatformSetKeys(SetKeyTable& table) {
    table.add("arch", {notEmpty, setArch});
    table.add("network", {oneOf({"up", "down", "unlisted"}), setNetwork});
    table.add("store", {notEmpty, setStore, true});
}

SetKeyTable scenarioSetKeys() {
    SetKeyTable table;
    addPlatformSetKeys(table);
    addServiceSetKeys(table);
    return table;
}

}  // namespace headless
