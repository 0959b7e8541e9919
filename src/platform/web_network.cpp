#include "platform/web_network.hpp"

#include <utility>

#include "platform/web_platform_js.hpp"

namespace platform {

// The page keeps the listeners by the object's address, so that the destructor removes them.
WebNetworkInfo::WebNetworkInfo() {
    er_network_listen(&WebNetworkInfo::changed, this);
}

WebNetworkInfo::~WebNetworkInfo() {
    er_network_unlisten(this);
}

std::vector<NetworkInterface> WebNetworkInfo::interfaces() const {
    return {{"browser", er_network_online() != 0}};
}

void WebNetworkInfo::setChangeHandler(std::function<void()> handler) {
    handler_ = std::move(handler);
}

void WebNetworkInfo::deliverPendingChange() {
    if (!pending_ || !handler_) return;
    pending_ = false;
    handler_();
}

// Events run on the page's one thread between frames, so the change is delivered at once.
void WebNetworkInfo::changed(void* self) {
    auto* network = static_cast<WebNetworkInfo*>(self);
    network->pending_ = true;
    network->deliverPendingChange();
}

}  // namespace platform
