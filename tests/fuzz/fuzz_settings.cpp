// Fuzzes the settings file's checks: a text is taken, or refused naming the file.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/service_settings.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const platform::ServiceSettings settings =
            platform::parseServiceSettings(text, "fuzz.json");
        if (settings.packagePrefix.empty() || settings.packagePrefix.back() != '.') std::abort();
    } catch (const platform::SettingsError& e) {
        if (std::string_view(e.what()).substr(0, 10) != "fuzz.json:") std::abort();
    }
    return 0;
}
