// A game-state flag named as the tables of clips and use rules name it: "StoneHitArr[4]" (an
// element of a flag array), "horn_hitted" (a boolean) or "bag1Num" (a pick-up counter, set at
// 1). The name is resolved against MyVar's field table when the reference is made, so a typo is
// an error at start-up, not a test that never holds.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class FlagArray;
struct MyVar;

class FlagRef {
  public:
    // Throws std::invalid_argument naming `name` when MyVar holds no such flag.
    FlagRef(std::string_view name);  // NOLINT: tables write flags as plain texts
    FlagRef(const char* name) : FlagRef(std::string_view(name)) {}  // NOLINT

    bool isSet(const MyVar& state) const;
    void set(MyVar& state) const;
    const std::string& name() const { return name_; }

  private:
    std::string name_;
    FlagArray MyVar::*array_ = nullptr;
    int element_ = 0;
    bool MyVar::*boolean_ = nullptr;
    int MyVar::*counter_ = nullptr;
};

// All of a list of flag tests: "a & !b" holds when a is set and b is not. An empty condition
// always holds.
class Condition {
  public:
    Condition() = default;
    Condition(std::string_view text);  // NOLINT: tables write conditions as plain texts
    Condition(const char* text) : Condition(std::string_view(text)) {}  // NOLINT

    bool holds(const MyVar& state) const;
    bool empty() const { return terms_.empty(); }

  private:
    struct Term {
        FlagRef flag;
        bool wanted;
    };
    std::vector<Term> terms_;
};

}  // namespace game
