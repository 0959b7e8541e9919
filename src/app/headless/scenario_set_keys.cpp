/*
 * Defines what the platform's `set` keys accept and do, and joins them with the service keys into
 * one table. The parser uses a key's check to refuse a bad value with its line number; the runner
 * later calls the apply function with a SetContext. The apply functions therefore rely on the
 * check having passed.
 */
#include "app/headless/scenario_set_keys.hpp"

#include <string>
#include <system_error>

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
    // Any word other than the two named counts as up, so a new state needs a branch here besides
    // its word in the check.
    network.setState(value == "down"       ? platform::NetworkState::Down
                     : value == "unlisted" ? platform::NetworkState::Unlisted
                                           : platform::NetworkState::Up);
    // Once the application runs, a change is also announced.
    if (context.started) network.notifyChange();
}

void setStore(SetContext& context, std::string_view value) {
    // An absolute path replaces the script folder instead of being appended to it.
    context.store.seed(context.scriptFolder / std::string(value));
}

// What a refused write of the store reports, by the word a script names it with.
struct WriteRefusal {
    std::string_view word;
    std::errc error;
};
constexpr WriteRefusal kWriteRefusals[] = {
    {"full", std::errc::no_space_on_device},
    {"readonly", std::errc::read_only_file_system},
    {"denied", std::errc::permission_denied},
};

void setStoreWrites(SetContext& context, std::string_view value) {
    std::error_code refusal;
    for (const WriteRefusal& r : kWriteRefusals) {
        // "ok" matches no entry, so the code stays empty and replaces an earlier refusal.
        if (r.word == value) refusal = std::make_error_code(r.error);
    }
    context.platform.refuseStoreWrites(refusal);
}

}  // namespace

void addPlatformSetKeys(SetKeyTable& table) {
    table.add("arch", {notEmpty, setArch});
    table.add("network", {oneOf({"up", "down", "unlisted"}), setNetwork});
    // The last value marks the key as allowed only before the application starts, which the parser
    // enforces.
    table.add("store", {notEmpty, setStore, true});
    table.add("store.writes", {oneOf({"ok", "full", "readonly", "denied"}), setStoreWrites});
}

SetKeyTable scenarioSetKeys() {
    SetKeyTable table;
    addPlatformSetKeys(table);
    addServiceSetKeys(table);
    return table;
}

}  // namespace headless
