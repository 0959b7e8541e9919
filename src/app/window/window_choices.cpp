/*
 * Turns command-line words into enum values by exact, case-sensitive comparison; an unknown word
 * gives an empty optional.
 */
#include "app/window/window_choices.hpp"

namespace app {

std::optional<StandIns> standInsNamed(std::string_view name) {
    if (name == "desktop") return StandIns::Desktop;
    if (name == "simulated") return StandIns::All;
    if (name == "none") return StandIns::None;
    return std::nullopt;
}

// Auto has no word of its own; it stands when WindowOptions keeps its default.
std::optional<RendererChoice> rendererNamed(std::string_view name) {
    if (name == "gl") return RendererChoice::Gl;
    if (name == "software") return RendererChoice::Software;
    return std::nullopt;
}

}  // namespace app
