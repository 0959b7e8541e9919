// The root clip's operations that its buttons and the scene clips' rows run, by their handler
// names (playNow1, Right_btnFun, BtnVisible_Fun, allremovedfuns, ...). A name is resolved when the
// reference is made: a row naming one the root does not offer is an error at start-up.
#pragma once

#include <string_view>

namespace game {

class Ads;

class RootOperation {
  public:
    // Throws std::invalid_argument naming `name` when the root clip offers no such operation.
    RootOperation(std::string_view name);  // NOLINT: rows name operations as plain texts
    RootOperation(const char* name) : RootOperation(std::string_view(name)) {}  // NOLINT

    void run(Ads& root) const;
    std::string_view name() const { return name_; }

  private:
    std::string_view name_;
    void (Ads::*member_)();
};

}  // namespace game
