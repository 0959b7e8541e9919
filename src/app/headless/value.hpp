// Values of scenario checks: numbers, texts, true/false and lists, as JSON values.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace headless {

using Value = nlohmann::ordered_json;

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

// Numbers count as equal within this much.
inline constexpr double kNumberTolerance = 0.01;

std::string_view opText(CompareOp op);

// Whether `found OP expected` holds. Numbers compare as numbers, texts by their characters,
// lists element by element; lists, true/false and mixed kinds only take == and !=.
bool holds(const Value& found, CompareOp op, const Value& expected);

// Written as a script would write it: 12, 0.5, "text", true, [1, "a"].
std::string formatValue(const Value& value);

}  // namespace headless
