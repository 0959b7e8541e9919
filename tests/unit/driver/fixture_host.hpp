// A tiny application for the driver's tests, on the content in tests/fixtures/driver: a root
// clip with a frame script and a play button whose tap plays a sound, logs, opens an address,
// writes the store and, half a second later, moves the root on.
#pragma once

#include <filesystem>
#include <memory>

#include "app/headless/scenario_host.hpp"
#include "platform/key_value_store.hpp"

namespace driver_test {

inline constexpr const char* kFixtureStoreName = "driver";

std::filesystem::path fixtureFolder();

class FixtureHost final : public headless::ScenarioHost {
  public:
    explicit FixtureHost(platform::PlatformServices& services);
    ~FixtureHost() override;

    rt::Runtime& runtime() override { return *runtime_; }
    std::optional<nlohmann::ordered_json> field(std::string_view qualifiedName) const override;
    std::optional<BarWindow> inventoryBar() override { return std::nullopt; }  // it has none

    // Handlers the root clip's frame scripts install.
    void onPlay();
    void onQuit();
    platform::PlatformServices& services() { return services_; }

  private:
    platform::PlatformServices& services_;
    std::unique_ptr<platform::KeyValueStore> store_;
    int taps_ = 0;
    std::unique_ptr<rt::Runtime> runtime_;  // last: its clips call back into the host
};

headless::HostFactory fixtureHostFactory();

}  // namespace driver_test
