/*
 * Checks two sources of network state: a scripted one, whose state and notifications the test
 * drives by hand, and on Linux the system one, which watches for changes only if it is given a
 * post function. In both, a change handler is set first and runs later, on notifyChange or when a
 * pending change is delivered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ostream>

#include "platform/scripted_network.hpp"
#include "platform/system_network.hpp"

namespace platform {
namespace {

struct ScriptedCase {
    NetworkState state;
    bool canList;
    std::vector<NetworkInterface> interfaces;
};

void PrintTo(const ScriptedCase& c, std::ostream* out) {
    // Indexed by the enum's value, so the names must stay in the order of NetworkState, and a
    // further state needs a name here.
    static constexpr const char* kNames[] = {"Up", "Down", "Unlisted"};
    *out << kNames[static_cast<int>(c.state)];
}

class ScriptedNetwork : public ::testing::TestWithParam<ScriptedCase> {};

TEST_P(ScriptedNetwork, ListsWhatTheStateSays) {
    ScriptedNetworkInfo network(NetworkState::Up);
    // Built as Up and then switched, so the Down and Unlisted cases prove that setState changes
    // the listing.
    network.setState(GetParam().state);
    EXPECT_EQ(network.canList(), GetParam().canList);
    EXPECT_EQ(network.interfaces(), GetParam().interfaces);
}

INSTANTIATE_TEST_SUITE_P(States, ScriptedNetwork,
                         ::testing::Values(ScriptedCase{NetworkState::Up, true, {{"eth0", true}}},
                                           ScriptedCase{
                                               NetworkState::Down, true, {{"eth0", false}}},
                                           ScriptedCase{NetworkState::Unlisted, false, {}}));

TEST(ScriptedNetworkChange, HandlerRunsOnlyWhenNotified) {
    ScriptedNetworkInfo network;
    network.notifyChange();  // no handler yet: nothing to call
    int changes = 0;
    network.setChangeHandler([&] { ++changes; });
    network.setState(NetworkState::Down);
    // Setting the state leaves no change pending, so there is nothing to deliver and the count
    // stays 0.
    network.deliverPendingChange();
    EXPECT_EQ(changes, 0);
    network.notifyChange();
    EXPECT_EQ(changes, 1);
}

#ifdef __linux__

TEST(SystemNetwork, ListsInterfacesWithoutLoopback) {
    DebugLog log(false);
    SystemNetworkInfo network(log, {});
    ASSERT_TRUE(network.canList());
    const auto list = network.interfaces();
    EXPECT_TRUE(std::none_of(list.begin(), list.end(),
                             [](const NetworkInterface& i) { return i.name == "lo"; }));
}

TEST(SystemNetwork, WatcherStopsWithItsOwnerAndDeliversNothingUnasked) {
    DebugLog log(false);
    // Atomic because the watcher may post from its own thread. Declared outside the block so that
    // it outlives the network whose function refers to it.
    std::atomic<int> posts{0};
    int changes = 0;
    {
        SystemNetworkInfo network(log, [&posts] { ++posts; });
        if (!network.watching()) {
            // Sandboxes may forbid netlink; the reason must then be in the log.
            EXPECT_EQ(log.countContaining("network:"), 1);
        }
        network.setChangeHandler([&] { ++changes; });
        network.deliverPendingChange();
    }  // joins the watcher; a hang here is a failure
    EXPECT_EQ(changes, 0);
}

TEST(SystemNetwork, NoPostFunctionMeansNoWatcher) {
    // An empty post function is a valid choice, not a failure, so the log must stay empty.
    DebugLog log(false);
    SystemNetworkInfo network(log, {});
    EXPECT_FALSE(network.watching());
    EXPECT_TRUE(log.lines().empty());
}

#endif

}  // namespace
}  // namespace platform
