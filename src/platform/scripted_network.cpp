/*
 * Answers network queries from a state set by a script and passes change notices straight to the
 * stored handler.
 */
#include "platform/scripted_network.hpp"

#include <utility>

namespace platform {

std::vector<NetworkInterface> ScriptedNetworkInfo::interfaces() const {
    switch (state_) {
        case NetworkState::Up:
            return {{"eth0", true}};
        case NetworkState::Down:
            return {{"eth0", false}};
        case NetworkState::Unlisted:
            // Gives an empty list; canList() is what reports the missing listing.
            break;
    }
    return {};
}

void ScriptedNetworkInfo::setChangeHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void ScriptedNetworkInfo::notifyChange() {
    if (handler_) handler_();
}

}  // namespace platform
