/*
 * Registers the set keys that switch the simulated services on or off and choose how ads and
 * videos fill. Each key pairs a check of the value with a step that applies it, so the apply steps
 * rely on the check having passed and do not report bad values themselves.
 */
#include "app/headless/service_set_keys.hpp"

#include "app/headless/set_context.hpp"

namespace headless {
namespace {

using Switch = void (*)(ScriptedPlatform&, bool simulated);

constexpr std::pair<const char*, Switch> kSwitches[] = {
    {"ads", [](ScriptedPlatform& p, bool on) { p.ads().setSupported(on); }},
    {"video", [](ScriptedPlatform& p, bool on) { p.video().setSupported(on); }},
    {"push", [](ScriptedPlatform& p, bool on) { p.push().setSupported(on); }},
    {"rating", [](ScriptedPlatform& p, bool on) { p.rating().setSupported(on); }},
};

platform::SimulatedVideoService::Fill videoFill(std::string_view value) {
    using Fill = platform::SimulatedVideoService::Fill;
    // Any word other than yes or no becomes Never; the key's oneOf check is what limits that to
    // "never".
    return value == "yes" ? Fill::Yes : value == "no" ? Fill::No : Fill::Never;
}

}  // namespace

void addServiceSetKeys(SetKeyTable& table) {
    for (const auto& entry : kSwitches) {
        const Switch apply = entry.second;
        // Leaving out the third member keeps beforeStartOnly false, so these keys may also be set
        // later in a script.
        table.add(entry.first, {oneOf({"unsupported", "simulated"}),
                                [apply](SetContext& context, std::string_view value) {
                                    apply(context.platform, value == "simulated");
                                }});
    }
    table.add("ads.fill", {oneOf({"yes", "no"}), [](SetContext& context, std::string_view value) {
                               context.platform.ads().setFill(value == "yes");
                           }});
    table.add("video.fill",
              {oneOf({"yes", "no", "never"}), [](SetContext& context, std::string_view value) {
                   context.platform.video().setFill(videoFill(value));
               }});
}

}  // namespace headless
