/*
 * Maps handler names to member functions of the root clip, so that buttons and scene rows can name
 * what they run as plain text. A name is searched for once, when the reference is constructed; run
 * then calls through the stored member pointer without another search.
 */
#include "game/shell/root_operations.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/shell/ads.hpp"

namespace game {
namespace {

// The pointer type admits only members that take no arguments and return nothing.
struct Offered {
    std::string_view name;
    void (Ads::*member)();
};

// clang-format off
constexpr Offered kOffered[] = {
    // The root's buttons.
    {"playNow1",              &Ads::playNow1},
    {"nxtpage",               &Ads::nxtpage},
    {"playNow",               &Ads::playNow},
    {"rate",                  &Ads::rateAction},
    {"Right_btnFun",          &Ads::Right_btnFun},
    {"Left_btnFun",           &Ads::Left_btnFun},
    {"Up_btnFun",             &Ads::Up_btnFun},
    {"Down_btnFun",           &Ads::Down_btnFun},
    {"mutefun",               &Ads::mutefun},
    // What the scene clips call.
    {"BtnVisible_Fun",        &Ads::BtnVisible_Fun},
    {"LadderVisFun",          &Ads::LadderVisFun},
    {"allremovedfuns",        &Ads::allremovedfuns},
    {"clearDownPressed",      &Ads::clearDownPressed},
    {"clearTopCount",         &Ads::clearTopCount},
    {"hideNavigationButtons", &Ads::hideNavigationButtons},
    {"stopCountdownTimer",    &Ads::stopCountdownTimer},
    {"setGameOver",           &Ads::setGameOver},
    {"showEndScreen",         &Ads::showEndScreen},
};
// clang-format on

}  // namespace

RootOperation::RootOperation(std::string_view name) {
    const auto* it = std::find_if(std::begin(kOffered), std::end(kOffered),
                                  [name](const Offered& offered) { return offered.name == name; });
    if (it == std::end(kOffered)) {
        throw std::invalid_argument("the root clip offers no operation " + std::string(name));
    }
    // The name kept is the table's, not the caller's: the table views string literals, which last
    // as long as the program, while the argument may view a string that is gone after the call.
    name_ = it->name;
    member_ = it->member;
}

void RootOperation::run(Ads& root) const {
    (root.*member_)();
}

}  // namespace game
