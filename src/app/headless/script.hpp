// A parsed scenario script: one command per line, with its line number.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/headless/service_actions.hpp"
#include "app/headless/value.hpp"

namespace headless {

// A VALUE as written: a literal, `$NAME`, or a list that may hold either.
struct ValueExpr {
    enum class Kind { Literal, Variable, List };
    Kind kind = Kind::Literal;
    Value literal;
    std::string variable;  // without the `$`
    std::vector<ValueExpr> items;
};

enum class Property {
    Frame,
    Label,
    Visible,
    OnScreen,
    Exists,
    Index,
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Text
};

// What an `expect` or a `let` reads.
struct Expr {
    enum class Kind {
        Object,           // PATH.property
        InputLocked,      // input.locked
        PointerVisible,   // pointer.visible
        StoreEmpty,       // store.empty
        StoreKey,         // store.KEY
        SoundStarts,      // sounds.NAME
        SoundsPlaying,    // sounds.playing
        LogCount,         // log.count "TEXT"
        OpenedCount,      // opened.count "TEXT"
        OpenedLast,       // opened.last
        Field,            // MyVar.NAME, Ads.NAME
        FieldElement,     // MyVar.NAME[K]
        AdsBanner,        // ads.banner
        AdsInterstitial,  // ads.interstitial
        AdsRequests,      // ads.requests
        VideoShowing,     // video.showing
        VideoRequests,    // video.requests
        BarFirst,         // bar.first
        BarShown,         // bar.shown
        GuideNext,        // guide.next
        GuideRemaining,   // guide.remaining
    };
    Kind kind = Kind::Object;
    std::string source;  // as written, for messages
    std::string path;    // Object: the dotted path, "root" for the root
    Property property = Property::Exists;
    std::string name;  // store key, sound name, searched text, or field ("MyVar.NAME")
    int element = 0;   // FieldElement
};

struct StagePoint {
    double x = 0;
    double y = 0;
};

// A touch point: the centre of an object, or stage coordinates.
struct Target {
    std::optional<std::string> path;
    StagePoint point;
};

namespace cmd {
struct Set {
    std::string key;
    std::string value;  // a single quoted word without its quotes; else the rest as written
};
struct Restart {};
struct Deactivate {};
struct Activate {};
struct Back {};
struct Wait {
    double ms = 0;
};
struct Frames {
    int count = 0;
};
struct Tap {
    std::string path;
};
struct Press {
    Target target;
};
struct Move {
    Target target;
};
struct Release {
    std::optional<StagePoint> at;
};
struct Drag {
    int item = 0;
    std::string path;
};
struct Expect {
    Expr expr;
    CompareOp op = CompareOp::Eq;
    ValueExpr value;
};
struct Let {
    std::string name;
    Expr expr;
};
struct Screenshot {
    std::string file;
};
struct Echo {
    std::string text;
};
struct Service {
    ServiceAction action;
};
struct Guide {
    std::optional<int> steps;  // none: follow it to the end screen
};
}  // namespace cmd

using Action =
    std::variant<cmd::Set, cmd::Restart, cmd::Deactivate, cmd::Activate, cmd::Back, cmd::Wait,
                 cmd::Frames, cmd::Tap, cmd::Press, cmd::Move, cmd::Release, cmd::Drag, cmd::Expect,
                 cmd::Let, cmd::Screenshot, cmd::Echo, cmd::Service, cmd::Guide>;

struct Command {
    int line = 0;
    std::string source;  // the line without its comment, for traces
    Action action;
};

struct Script {
    std::string file;  // as named on the command line, for messages
    std::vector<Command> commands;
};

}  // namespace headless
