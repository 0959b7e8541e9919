/*
 * Compares a found value with an expected one and formats values for messages. Equality and
 * ordering share the same number tolerance, so the operators agree with each other on numbers that
 * are nearly equal.
 */
#include "app/headless/value.hpp"

#include <cmath>
#include <optional>
#include <sstream>

namespace headless {
namespace {

bool equal(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) {
        // The extra 1e-9 lets a difference of exactly the tolerance pass when floating-point
        // rounding pushes it slightly over.
        return std::abs(a.get<double>() - b.get<double>()) <= kNumberTolerance + 1e-9;
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Recursion gives numbers inside nested arrays the same tolerance.
            if (!equal(a[i], b[i])) return false;
        }
        return true;
    }
    return a == b;
}

// -1, 0 or 1 for values that have an order (numbers, texts); nothing otherwise.
std::optional<int> order(const Value& a, const Value& b) {
    if (a.is_number() && b.is_number()) {
        // Tested before the size comparison, so two numbers within tolerance satisfy <= and >= but
        // neither < nor >.
        if (equal(a, b)) return 0;
        return a.get<double>() < b.get<double>() ? -1 : 1;
    }
    if (a.is_string() && b.is_string()) {
        const int c = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
        // Reduces compare's result, which may be any int, to its sign.
        return (c > 0) - (c < 0);
    }
    return std::nullopt;
}

std::string quote(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + '"';
}

std::string formatNumber(double v) {
    std::ostringstream out;
    // Ten significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3.
    out.precision(10);
    out << v;
    return out.str();
}

}  // namespace

std::string_view opText(CompareOp op) {
    switch (op) {
        case CompareOp::Eq:
            return "==";
        case CompareOp::Ne:
            return "!=";
        case CompareOp::Lt:
            return "<";
        case CompareOp::Le:
            return "<=";
        case CompareOp::Gt:
            return ">";
        case CompareOp::Ge:
            return ">=";
    }
    return "?";
}

bool holds(const Value& found, CompareOp op, const Value& expected) {
    if (op == CompareOp::Eq) return equal(found, expected);
    if (op == CompareOp::Ne) return !equal(found, expected);
    const std::optional<int> c = order(found, expected);
    // Values without an order fail all four ordering operators, so [1] <= [1] is false although
    // [1] == [1] holds.
    if (!c) return false;
    switch (op) {
        case CompareOp::Lt:
            return *c < 0;
        case CompareOp::Le:
            return *c <= 0;
        case CompareOp::Gt:
            return *c > 0;
        case CompareOp::Ge:
            return *c >= 0;
        default:
            return false;
    }
}

std::string formatValue(const Value& value) {
    if (value.is_string()) return quote(value.get_ref<const std::string&>());
    // Only floating-point numbers take this path; integers fall through to dump, which keeps all
    // their digits.
    if (value.is_number_float()) return formatNumber(value.get<double>());
    if (value.is_array()) {
        std::string out = "[";
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i) out += ", ";
            out += formatValue(value[i]);
        }
        return out + ']';
    }
    if (value.is_null()) return "nothing";
    return value.dump();
}

}  // namespace headless
