// Network information in the browser. A page cannot list the device's interfaces, so the
// browser's own verdict stands for them: one entry, "browser", active while navigator.onLine
// says so, and a change on every online and offline event of the window.
#pragma once

#include <functional>
#include <vector>

#include "platform/network.hpp"

namespace platform {

class WebNetworkInfo final : public NetworkInfo {
  public:
    WebNetworkInfo();            // listens to the window's online and offline events
    ~WebNetworkInfo() override;  // stops listening
    WebNetworkInfo(const WebNetworkInfo&) = delete;
    WebNetworkInfo& operator=(const WebNetworkInfo&) = delete;

    bool canList() const override { return true; }
    std::vector<NetworkInterface> interfaces() const override;
    void setChangeHandler(std::function<void()> handler) override;
    // Changes are delivered as their events arrive; this runs one that came in without a handler.
    void deliverPendingChange() override;

  private:
    static void changed(void* self);

    std::function<void()> handler_;
    bool pending_ = false;
};

}  // namespace platform
