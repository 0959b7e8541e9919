// A stand-in for the root clip's saved fields in the field registry, for the state tests and
// the save record fuzzer.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "game/state/field_registry.hpp"

namespace state_test {

using game::FieldValue;
using Snapshot = std::map<std::string, FieldValue>;

// The root clip's saved fields as the real one registers them: "Ads.<name>", typed sets.
class FakeRoot {
  public:
    using Accepts = std::function<bool(const FieldValue&)>;

    FakeRoot() { reset(); }

    // The values of a new game.
    void reset() {
        // Names enter the map here alone, so after construction it holds exactly the names in
        // kinds().
        for (const auto& [name, kind] : kinds()) values_[name] = kind.initial;
    }
    // The getters and setters capture this object's address, so it must outlive the registry's use
    // of them and stay where it is. The name and the check are copied into them.
    void registerIn(game::FieldRegistry& registry) {
        for (const auto& [name, kind] : kinds()) {
            registry.add("Ads." + name,
                         {[this, n = name] { return values_.at(n); },
                          [this, n = name, accepts = kind.accepts](const FieldValue& v) {
                              // A refused value leaves the old one in place: for "ksk", 5 is
                              // stored, while 5.0 and "5" return false.
                              if (!accepts(v)) return false;
                              values_[n] = v;
                              return true;
                          }});
        }
    }
    // Writes through this reference skip the accepts check, so a test can plant a value the setter
    // would refuse. An unknown name throws instead of adding a field.
    FieldValue& operator[](const std::string& name) { return values_.at(name); }
    // This is the live map; copy it to compare before and after a change.
    const Snapshot& values() const { return values_; }

  private:
    // The initial values below pass their own checks, so the values of a new game can be set back
    // through the registry.
    struct Kind {
        FieldValue initial;
        Accepts accepts;
    };
    static const std::map<std::string, Kind>& kinds() {
        auto texts = [](const FieldValue& v) {
            // An empty array passes, as the loop only looks for an element that does not fit; the
            // same goes for ints.
            if (!v.is_array()) return false;
            for (const auto& e : v)
                if (!e.is_string()) return false;
            return true;
        };
        auto ints = [](const FieldValue& v) {
            if (!v.is_array()) return false;
            for (const auto& e : v)
                if (!e.is_number_integer()) return false;
            return true;
        };
        // Looks at the outer type only; the elements may be of mixed kinds.
        auto list = [](const FieldValue& v) { return v.is_array(); };
        auto integer = [](const FieldValue& v) { return v.is_number_integer(); };
        auto text = [](const FieldValue& v) { return v.is_string(); };
        static const std::map<std::string, Kind> all = {
            {"clueArr", {FieldValue::array({""}), texts}},
            {"timeCnt", {0.0, [](const FieldValue& v) { return v.is_number(); }}},
            {"gameStatus", {false, [](const FieldValue& v) { return v.is_boolean(); }}},
            {"backArray", {FieldValue::array(), list}},
            {"min", {"0", text}},
            {"sec", {"0", text}},
            {"ksk", {0, integer}},
            {"objectTaken", {0, integer}},
            {"timerunss", {0, integer}},
            {"score", {0, integer}},
            {"ans", {0, integer}},
            {"pFrame", {"", text}},
            {"gesec", {0, integer}},
            {"puzzlearry", {FieldValue::array(), list}},
            {"arr", {FieldValue::array(), list}},
            {"dummyarry", {FieldValue::array(), list}},
            {"sub", {0, integer}},
            {"mm", {0, integer}},
            {"array", {FieldValue::array(), ints}},
        };
        return all;
    }

    Snapshot values_;
};

}  // namespace state_test
