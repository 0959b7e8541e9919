// The machine's own network information. On Linux (and Android) it lists interfaces and
// watches for changes on a background thread; elsewhere it cannot list anything yet.
#pragma once

#include <functional>
#include <memory>

#include "platform/log.hpp"
#include "platform/network.hpp"

namespace platform {

class SystemNetworkInfo final : public NetworkInfo {
  public:
    // `postToMainThread` is called from the watcher thread after a change and must be safe to
    // call from any thread (the app pushes an event); the main thread then calls
    // deliverPendingChange(). It is not called again until that delivery happened.
    SystemNetworkInfo(DebugLog& log, std::function<void()> postToMainThread);
    ~SystemNetworkInfo() override;  // stops and joins the watcher
    SystemNetworkInfo(const SystemNetworkInfo&) = delete;
    SystemNetworkInfo& operator=(const SystemNetworkInfo&) = delete;

    bool canList() const override;
    std::vector<NetworkInterface> interfaces() const override;
    void setChangeHandler(std::function<void()> handler) override;
    void deliverPendingChange() override;

    // Whether changes are being watched for.
    bool watching() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
