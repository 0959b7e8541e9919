// Platforms without an interface listing of their own yet: nothing is listed and no change
// is ever reported, so the game takes the network as it finds it.
#ifndef __linux__

#include <utility>

#include "platform/system_network.hpp"

namespace platform {

struct SystemNetworkInfo::Impl {
    std::function<void()> handler;
};

SystemNetworkInfo::SystemNetworkInfo(DebugLog& /*log*/, std::function<void()> /*post*/)
    : impl_(std::make_unique<Impl>()) {}

SystemNetworkInfo::~SystemNetworkInfo() = default;

bool SystemNetworkInfo::canList() const {
    return false;
}

std::vector<NetworkInterface> SystemNetworkInfo::interfaces() const {
    return {};
}

void SystemNetworkInfo::setChangeHandler(std::function<void()> handler) {
    impl_->handler = std::move(handler);
}

void SystemNetworkInfo::deliverPendingChange() {}

bool SystemNetworkInfo::watching() const {
    return false;
}

}  // namespace platform

#endif  // !__linux__
