/*
 * Chooses the next script line by a weighted draw. The state of the session selects one of three
 * tables, a roll picks a kind of step from it, and the switch turns that kind into a line, filling
 * in a random target, point or duration where it needs one. The random values come from the
 * picker's single generator, so adding, removing or reordering a draw changes what a given seed
 * plays.
 */
#include "step_picker.hpp"

#include <cmath>
#include <span>

#include "touch_targets.hpp"

namespace monkey {
namespace {

enum class Kind {
    TapTarget,
    PressTarget,
    PressPoint,
    MoveTarget,
    MovePoint,
    ReleaseHere,
    ReleaseTarget,
    ReleasePoint,
    ShortWait,
    Wait,
    LongWait,
    Frames,
    Deactivate,
    Activate,
    Back,
    Restart,
    Network,
};

struct Choice {
    Kind kind;
    int weight;
};

// Weights in tenths of a percent, by what the finger and the application are doing.
constexpr Choice kTouchUp[] = {
    {Kind::TapTarget, 330},   {Kind::PressTarget, 100}, {Kind::PressPoint, 80},
    {Kind::ReleasePoint, 10}, {Kind::ShortWait, 200},   {Kind::Wait, 100},
    {Kind::LongWait, 15},     {Kind::Frames, 80},       {Kind::Deactivate, 30},
    {Kind::Activate, 5},      {Kind::Back, 15},         {Kind::Restart, 2},
    {Kind::Network, 5},
};
// A press can come here with the finger already down, and waits stay at 300 ms or less.
constexpr Choice kTouchDown[] = {
    {Kind::MoveTarget, 300},    {Kind::MovePoint, 250},    {Kind::ReleaseHere, 150},
    {Kind::ReleaseTarget, 100}, {Kind::ReleasePoint, 100}, {Kind::ShortWait, 80},
    {Kind::Deactivate, 10},     {Kind::Restart, 1},        {Kind::PressPoint, 7},
};
// Holds no touch lines; Activate outweighs the rest together, so a stay in the background tends to
// be short.
constexpr Choice kInBackground[] = {
    {Kind::Activate, 600}, {Kind::ShortWait, 200}, {Kind::Wait, 100},
    {Kind::Restart, 15},   {Kind::Network, 10},
};

std::string point(long x, long y) {
    return std::to_string(x) + " " + std::to_string(y);
}

std::string point(rt::Point p) {
    return point(std::lround(p.x), std::lround(p.y));
}

}  // namespace

std::string StepPicker::next(Session& session) {
    // The runtime is null after a quit as well, so this test must come first to give a restart
    // instead of a wait.
    if (session.quit()) return "restart";
    rt::Runtime* runtime = session.runtime();
    if (!runtime) return "wait " + std::to_string(between(16, 3000));

    const bool down = runtime->stage().touchDown();
    using Table = std::span<const Choice>;
    const Table table = session.inBackground() ? Table(kInBackground)
                        : down                 ? Table(kTouchDown)
                                               : Table(kTouchUp);
    int total = 0;
    for (const Choice& c : table) total += c.weight;
    // The roll runs up to the table's own sum (972, 998 or 925), so weights can change without
    // rebalancing. In the background a roll of 850 drops to 250 after Activate and to 50 after
    // ShortWait, then falls within the 100 of Wait.
    long roll = between(1, total);
    Kind kind = table.front().kind;
    for (const Choice& c : table) {
        if (roll <= c.weight) {
            kind = c.kind;
            break;
        }
        roll -= c.weight;
    }

    const std::vector<TouchTarget> targets = touchTargets(*runtime);
    auto randomPoint = [this] {
        return point(between(0, static_cast<long>(rt::Stage::kWidth)),
                     between(0, static_cast<long>(rt::Stage::kHeight)));
    };
    // Needs a list that is not empty, since pick(0) would ask for a range from 0 to -1; test aimed
    // before calling it.
    auto target = [&]() -> const TouchTarget& { return targets[pick(targets.size())]; };
    // Aimed at a target when there is one, else at a random point.
    const bool aimed = !targets.empty();

    switch (kind) {
        case Kind::TapTarget:
            if (aimed) return "tap " + target().path;
            // Unlike a tap, this leaves the finger down, so a later step has to release it.
            return "press " + randomPoint();
        case Kind::PressTarget:
            if (aimed) return "press " + target().path;
            return "press " + randomPoint();
        case Kind::PressPoint:
            return "press " + randomPoint();
        case Kind::MoveTarget:
            if (aimed) return "move " + target().path;
            return "move " + randomPoint();
        case Kind::MovePoint:
            return "move " + randomPoint();
        case Kind::ReleaseHere:
            return "release";
        case Kind::ReleaseTarget:
            // Sends the centre as rounded coordinates, where the tap, press and move lines name
            // the target by its path.
            if (aimed) return "release " + point(target().centre);
            return "release " + randomPoint();
        case Kind::ReleasePoint:
            return "release " + randomPoint();
        case Kind::ShortWait:
            return "wait " + std::to_string(between(16, 300));
        case Kind::Wait:
            return "wait " + std::to_string(between(300, 2000));
        case Kind::LongWait:
            return "wait " + std::to_string(between(2500, 20000));
        case Kind::Frames:
            return "frames " + std::to_string(between(1, 5));
        case Kind::Deactivate:
            return "deactivate";
        case Kind::Activate:
            return "activate";
        case Kind::Back:
            return "back";
        case Kind::Restart:
            return "restart";
        case Kind::Network: {
            const long which = between(1, 20);
            // 1 to 10 give up (50%), 11 to 17 down (35%) and 18 to 20 unlisted (15%).
            return which <= 10   ? "set network up"
                   : which <= 17 ? "set network down"
                                 : "set network unlisted";
        }
    }
    return "wait 16";
}

}  // namespace monkey
