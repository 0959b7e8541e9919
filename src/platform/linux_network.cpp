/*
 * Lists network interfaces through ioctl and watches for changes with a netlink socket on a thread
 * of its own. The watcher sets a pending flag and posts a notice; deliverPendingChange() then
 * clears the flag and runs the handler on its caller's thread. The destructor writes one byte to a
 * pipe to end the thread, then joins it. If the watch cannot be set up, no thread starts, and
 * listing does not depend on it.
 */
#ifdef __linux__

#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/system_network.hpp"

namespace platform {
namespace {

// Reads errno, so call it straight after the failing call, before another one can overwrite it.
std::string lastError() {
    return std::generic_category().message(errno);
}

// Owns one descriptor, -1 meaning none, and closes it on destruction. Declaring the moves removes
// the copies, so copying cannot lead to a double close.
class Fd {
  public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        // The source takes the old descriptor and closes it when it is destroyed.
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// Up and running; loopback is left out by the caller.
std::optional<std::vector<NetworkInterface>> listInterfaces() {
    // Only a handle for the ioctl calls; nothing is sent through it.
    const Fd probe(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!probe.valid()) return std::nullopt;
    // The struct and the function share a name, hence the `struct`.
    const std::unique_ptr<struct if_nameindex, decltype(&if_freenameindex)> names(
        if_nameindex(), &if_freenameindex);
    if (!names) return std::nullopt;

    std::vector<NetworkInterface> result;
    for (const struct if_nameindex* entry = names.get(); entry->if_index != 0; ++entry) {
        ifreq request{};
        // The struct is zeroed and its last byte is left alone, so the name stays terminated.
        std::strncpy(request.ifr_name, entry->if_name, IFNAMSIZ - 1);
        // An interface can vanish between the two calls; it is then simply not listed.
        if (::ioctl(probe.get(), SIOCGIFFLAGS, &request) != 0) continue;
        const auto flags = static_cast<unsigned>(static_cast<unsigned short>(request.ifr_flags));
        if ((flags & IFF_LOOPBACK) != 0) continue;
        // Flags 0x1043 (up, broadcast, running, multicast) are active; 0x1003 lacks IFF_RUNNING,
        // so that interface is listed as inactive.
        const bool active = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0;
        result.push_back({entry->if_name, active});
    }
    return result;
}

}  // namespace

struct SystemNetworkInfo::Impl {
    std::function<void()> post;
    std::function<void()> handler;
    std::atomic<bool> pending{false};
    Fd netlink;
    Fd wakeRead;
    Fd wakeWrite;
    std::thread watcher;

    bool openWatch(DebugLog& log) {
        // Non-blocking, since watch() reads until nothing is left and must then get back to
        // poll().
        netlink = Fd(::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE));
        if (!netlink.valid()) {
            log.write("network: cannot open netlink socket: " + lastError());
            return false;
        }
        sockaddr_nl address{};
        address.nl_family = AF_NETLINK;
        address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
        if (::bind(netlink.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
            0) {
            log.write("network: cannot listen for changes: " + lastError());
            return false;
        }
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            log.write("network: cannot make wake pipe: " + lastError());
            return false;
        }
        wakeRead = Fd(fds[0]);
        wakeWrite = Fd(fds[1]);
        return true;
    }

    // Blocks until the wake pipe is written; each batch of kernel messages is one change.
    void watch() {
        pollfd fds[2] = {{netlink.get(), POLLIN, 0}, {wakeRead.get(), POLLIN, 0}};
        char buffer[8192];
        for (;;) {
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Checked before the netlink socket, so the request to stop wins when both are ready.
            if (fds[1].revents != 0) return;
            if (fds[0].revents == 0) continue;
            bool changed = false;
            for (;;) {
                // The contents are never parsed, so a message cut off at the buffer's size does no
                // harm.
                const ssize_t n = ::recv(netlink.get(), buffer, sizeof buffer, 0);
                if (n > 0) {
                    changed = true;
                } else if (n < 0 && errno == EINTR) {
                    continue;
                } else if (n < 0 && errno == ENOBUFS) {
                    changed = true;  // messages were lost, but something did change
                } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                    break;
                } else {
                    return;
                }
            }
            // Three batches before the next delivery post once: only the first finds the flag
            // false.
            if (changed && !pending.exchange(true)) post();
        }
    }
};

SystemNetworkInfo::SystemNetworkInfo(DebugLog& log, std::function<void()> postToMainThread)
    : impl_(std::make_unique<Impl>()) {
    // Set before the thread starts, since the watcher calls it.
    impl_->post = std::move(postToMainThread);
    if (impl_->post && impl_->openWatch(log)) {
        impl_->watcher = std::thread([impl = impl_.get()] { impl->watch(); });
    }
}

SystemNetworkInfo::~SystemNetworkInfo() {
    if (!impl_->watcher.joinable()) return;
    const char wake = 1;
    // Without the retry, an interrupted write would leave the watcher asleep and join() waiting.
    while (::write(impl_->wakeWrite.get(), &wake, 1) < 0 && errno == EINTR) {
    }
    impl_->watcher.join();
}

bool SystemNetworkInfo::canList() const {
    return listInterfaces().has_value();
}

std::vector<NetworkInterface> SystemNetworkInfo::interfaces() const {
    return listInterfaces().value_or(std::vector<NetworkInterface>{});
}

void SystemNetworkInfo::setChangeHandler(std::function<void()> handler) {
    impl_->handler = std::move(handler);
}

void SystemNetworkInfo::deliverPendingChange() {
    // The flag is cleared before the handler runs, so a change arriving meanwhile posts again.
    if (impl_->pending.exchange(false) && impl_->handler) impl_->handler();
}

bool SystemNetworkInfo::watching() const {
    return impl_->watcher.joinable();
}

}  // namespace platform

#endif  // __linux__
