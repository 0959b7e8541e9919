// Network information: the interfaces with their state, and a change notice.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct NetworkInterface {
    std::string name;
    bool active = false;

    bool operator==(const NetworkInterface&) const = default;
};

class NetworkInfo {
  public:
    virtual ~NetworkInfo() = default;

    // False where the platform cannot list interfaces at all.
    virtual bool canList() const = 0;
    // Loopback is never listed.
    virtual std::vector<NetworkInterface> interfaces() const = 0;
    // Called on the main thread after the network changed.
    virtual void setChangeHandler(std::function<void()> handler) = 0;
    // Runs the change handler if a change came in since the last call. Main thread only; the
    // app calls it when the notice posted from the watcher arrives.
    virtual void deliverPendingChange() = 0;
};

}  // namespace platform
