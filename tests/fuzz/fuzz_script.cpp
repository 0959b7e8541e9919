// Fuzzes the scenario script parser: any text parses or is refused with a line and a reason.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/headless/scenario_set_keys.hpp"
#include "app/headless/script_parser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const headless::SetKeyTable setKeys = headless::scenarioSetKeys();
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const headless::Script script = headless::parseScript(text, "fuzz.scn", setKeys);
        for (const headless::Command& c : script.commands) {
            if (c.line < 1) std::abort();
        }
    } catch (const headless::ScriptError& e) {
        if (e.line() < 1 || e.why().empty()) std::abort();
    }
    return 0;
}
