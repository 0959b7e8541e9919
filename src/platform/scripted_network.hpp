// Network information a script sets: one wired interface that is up or down, or no listing.
#pragma once

#include <functional>

#include "platform/network.hpp"

namespace platform {

enum class NetworkState { Up, Down, Unlisted };

class ScriptedNetworkInfo final : public NetworkInfo {
  public:
    explicit ScriptedNetworkInfo(NetworkState state = NetworkState::Up) : state_(state) {}

    bool canList() const override { return state_ != NetworkState::Unlisted; }
    std::vector<NetworkInterface> interfaces() const override;
    void setChangeHandler(std::function<void()> handler) override;
    void deliverPendingChange() override {}  // changes are delivered by notifyChange()

    // Changes what is listed; the game hears of it only on notifyChange().
    void setState(NetworkState state) { state_ = state; }
    NetworkState state() const { return state_; }
    void notifyChange();

  private:
    NetworkState state_;
    std::function<void()> handler_;
};

}  // namespace platform
