// Texts that come from outside the game (ad failure reasons, zone ids, push titles, tokens),
// made safe for the debug log.
#pragma once

#include <string>
#include <string_view>

namespace game {

inline constexpr std::size_t kOutsideTextLimit = 200;

// Control characters escaped (\n, \t, \xHH), cut to 200 characters ("..." marks a cut).
std::string outsideText(std::string_view text);

// A secret shown only by its length and its last four characters: "[64 chars, ...a1b2]".
std::string redacted(std::string_view secret);

}  // namespace game
