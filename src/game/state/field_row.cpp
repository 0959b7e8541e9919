/*
 * Carries out the operations of a field table row by visiting its slot, with the branch chosen by
 * the kind of field. A row holds member pointers and limits but no state, so the caller passes the
 * state in. Incoming values go through fault, which gives the reason for a refusal, and set writes
 * only when there is none. reset and get do not consult it.
 */
#include "game/state/field_row.hpp"

#include <algorithm>
#include <cmath>

#include "game/state/json_values.hpp"
#include "game/state/my_var.hpp"
#include "game/state/overloaded.hpp"
#include "game/state/root_fields.hpp"

namespace game {
namespace {

using Fault = std::optional<std::string>;

// The text is a predicate meant to follow a name: "an int" with 0 and 5 gives "is not an int from
// 0 to 5".
template <class T>
Fault outOfRange(std::string_view what, T min, T max) {
    return "is not " + std::string(what) + " from " + std::to_string(min) + " to " +
           std::to_string(max);
}

std::string numberText(double n) {
    FieldValue v = n;
    // Whole numbers are printed without a fraction, so 5.0 reads "5" while 0.5 stays "0.5". Below
    // 1e15 the conversion is exact and far from overflowing int64; larger values keep the form of
    // a double.
    if (n == std::floor(n) && std::abs(n) < 1e15) v = static_cast<std::int64_t>(n);
    return v.dump();
}

std::optional<std::int64_t> asInt64(const FieldValue& value) {
    // Unsigned JSON integers beyond int64 read as negative here and are refused with them.
    if (!value.is_number_integer()) return std::nullopt;
    // The wrap is caught by the row's range, so an Int64 row needs a min of 0 or more:
    // 18446744073709551615 reads as -1 and would pass if min were -1. Numbers written with a
    // fraction, even 5.0, were already refused above.
    return value.get<std::int64_t>();
}

// An empty list passes, and the length is not compared with the row's emptyTexts, which matters to
// reset alone.
bool allTexts(const FieldValue& v) {
    return v.is_array() &&
           std::all_of(v.begin(), v.end(), [](const FieldValue& e) { return e.is_string(); });
}

// Leading zeros pass, as in "007"; an empty text, a sign or a space does not.
bool isDigits(const std::string& s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// Flag arrays need their own JSON form; the generic branch converts the other kinds directly. A
// new kind of slot would land in that branch unnoticed, whereas fault and set have no generic
// branch and would fail to compile until they handle it.
template <class S>
FieldValue FieldRow<S>::get(const S& state) const {
    return std::visit(Overloaded{
                          [&](const Flags& s) { return (state.*s.field).toJson(); },
                          [&](const auto& s) { return FieldValue(state.*s.field); },
                      },
                      slot);
}

// Checks without touching any state, so a caller can test a value before deciding to write it.
template <class S>
std::optional<std::string> FieldRow<S>::fault(const FieldValue& value) const {
    return std::visit(Overloaded{
                          [&](const Boolean&) -> Fault {
                              if (value.is_boolean()) return std::nullopt;
                              return "is not a boolean";
                          },
                          [&](const Int& s) -> Fault {
                              const std::optional<int> n = asInt(value);
                              if (n && *n >= s.min && *n <= s.max) return std::nullopt;
                              // A row with no limits of its own gets the short wording instead of
                              // the full range of int.
                              if (s.min == kAnyIntMin && s.max == kAnyIntMax)
                                  return "is not " + std::string(s.what);
                              return outOfRange(s.what, s.min, s.max);
                          },
                          [&](const Int64& s) -> Fault {
                              const std::optional<std::int64_t> n = asInt64(value);
                              if (n && *n >= s.min && *n <= s.max) return std::nullopt;
                              return outOfRange(s.what, s.min, s.max);
                          },
                          [&](const Number& s) -> Fault {
                              // JSON integers count as numbers too, so 3 is accepted and stored as
                              // 3.0.
                              if (value.is_number()) {
                                  const double n = value.get<double>();
                                  if (std::isfinite(n) && n >= s.min && n <= s.max)
                                      return std::nullopt;
                              }
                              if (s.min == -kAnyNumber && s.max == kAnyNumber)
                                  return "is not a number";
                              return "is not a number from " + numberText(s.min) + " to " +
                                     numberText(s.max);
                          },
                          [&](const Flags& s) -> Fault {
                              // Parsing serves as the check here, and the parsed array is dropped;
                              // set parses the same value again.
                              if (FlagArray::fromJson(value, s.length)) return std::nullopt;
                              return "is not a flag array of " + std::to_string(s.length) +
                                     " \"true\"/\"false\" texts after \"\"";
                          },
                          [&](const Text& s) -> Fault {
                              if (value.is_string() &&
                                  (!s.digits || isDigits(value.get_ref<const std::string&>())))
                                  return std::nullopt;
                              return s.digits ? "is not a text of digits" : "is not a text";
                          },
                          [&](const Texts&) -> Fault {
                              if (allTexts(value)) return std::nullopt;
                              return "is not a list of texts";
                          },
                          [&](const ItemIds& s) -> Fault {
                              if (!value.is_array()) return "is not a list of item ids";
                              // The message names the first element that fails: with a max of 40,
                              // a 41 gives "holds 41, not an item id". An empty list and repeated
                              // ids both pass.
                              for (const FieldValue& e : value) {
                                  const std::optional<int> id = asInt(e);
                                  if (!id || *id < 1 || *id > s.max)
                                      return "holds " + e.dump() + ", not an item id";
                              }
                              return std::nullopt;
                          },
                          [&](const List&) -> Fault {
                              // The elements are not examined, so whoever reads such a field must
                              // check them.
                              if (value.is_array()) return std::nullopt;
                              return "is not a list";
                          },
                      },
                      slot);
}

template <class S>
bool FieldRow<S>::set(S& state, const FieldValue& value) const {
    // This check must come first. The branches below dereference the results of asInt, asInt64 and
    // fromJson without testing them, and a refused value has to leave the field as it was.
    if (fault(value)) return false;
    std::visit(Overloaded{
                   [&](const Boolean& s) { state.*s.field = value.get<bool>(); },
                   [&](const Int& s) { state.*s.field = *asInt(value); },
                   [&](const Int64& s) { state.*s.field = *asInt64(value); },
                   [&](const Number& s) { state.*s.field = value.get<double>(); },
                   [&](const Flags& s) { state.*s.field = *FlagArray::fromJson(value, s.length); },
                   [&](const Text& s) { state.*s.field = value.get<std::string>(); },
                   [&](const Texts& s) { state.*s.field = value.get<std::vector<std::string>>(); },
                   [&](const ItemIds& s) {
                       std::vector<int>& ids = state.*s.field;
                       // The old ids can go before the new ones are read, because fault has
                       // already accepted each element.
                       ids.clear();
                       for (const FieldValue& e : value) ids.push_back(*asInt(e));
                   },
                   [&](const List& s) { state.*s.field = value; },
               },
               slot);
    return true;
}

// Writes the initial values without asking fault, so a table must keep each initial within its own
// min and max; otherwise set would refuse the very value that get returns after a reset. The
// generic branch serves the kinds whose initial can be assigned as it is.
template <class S>
void FieldRow<S>::reset(S& state) const {
    std::visit(Overloaded{
                   [&](const Flags& s) { state.*s.field = FlagArray(s.length); },
                   [&](const Text& s) { state.*s.field = std::string(s.initial); },
                   [&](const Texts& s) {
                       // emptyTexts must not be negative, as the cast would turn it into an
                       // enormous length.
                       state.*s.field =
                           std::vector<std::string>(static_cast<std::size_t>(s.emptyTexts));
                   },
                   [&](const ItemIds& s) { (state.*s.field).clear(); },
                   [&](const List& s) { state.*s.field = FieldValue::array(); },
                   [&](const auto& s) { state.*s.field = s.initial; },
               },
               slot);
}

// The member functions are defined in this source file, so another state struct needs its own line
// here before other code can link against its rows.
template struct FieldRow<MyVar>;
template struct FieldRow<RootFields>;

}  // namespace game
