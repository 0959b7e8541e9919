/*
 * Checks how scenario text becomes a Script of numbered commands, and which error a bad line
 * gives. The helpers below run one text through parseScript and unwrap the result: parse gives the
 * whole Script, only takes its single Action, and as narrows that to one command type. Tables of
 * lines cover the format in three passes: which command a line becomes, which kind of expression
 * an expect line checks, and which line and message a refused script reports. Single tests then
 * look at parsed details, names set by let, added set keys and a script file that cannot be
 * opened.
 */
#include "app/headless/script_parser.hpp"

#include <gtest/gtest.h>

#include "app/headless/scenario_set_keys.hpp"

namespace headless {
namespace {

// The file name given here is what error messages start with, and NamesTheLineAndWhy expects that
// prefix, so the two must change together.
Script parse(std::string_view text) {
    return parseScript(text, "t.scn", scenarioSetKeys());
}

// The count is checked with EXPECT because the ASSERT macros return without a value and so fit
// void functions alone. For an empty script at(0) then throws, which also fails the test, instead
// of reading past the end. With two commands the failure is noted and the first is returned.
Action only(std::string_view line) {
    const Script script = parse(line);
    EXPECT_EQ(script.commands.size(), 1u) << line;
    return script.commands.at(0).action;
}

// On a wrong command type the failure is recorded and a default T is returned, so the caller's
// further checks still run instead of std::get throwing. T must therefore be default
// constructible.
template <class T>
T as(std::string_view line) {
    const Action action = only(line);
    EXPECT_TRUE(std::holds_alternative<T>(action)) << line;
    return std::holds_alternative<T>(action) ? std::get<T>(action) : T{};
}

TEST(ScriptParser, NumbersCommandsByTheirLinesAndSkipsBlanksAndComments) {
    const Script script = parse("# heading\n\nwait 12000\n  # note\ntap loadbtn   # go\n");
    ASSERT_EQ(script.commands.size(), 2u);
    EXPECT_EQ(script.commands[0].line, 3);
    EXPECT_EQ(script.commands[1].line, 5);
    EXPECT_EQ(script.commands[1].source, "tap loadbtn");
}

// The kind is a position in the Action variant, so adding an alternative anywhere but at its end
// shifts the numbers in the table below.
struct KindCase {
    std::string line;
    std::size_t kind;  // index into Action
};

class CommandKind : public testing::TestWithParam<KindCase> {};

TEST_P(CommandKind, EveryLineOfTheFormatParses) {
    EXPECT_EQ(only(GetParam().line).index(), GetParam().kind) << GetParam().line;
}

// Several commands appear in each of their forms: press and move with a path or a point, release
// with or without a point, echo with or without text, set with a bare or quoted value. Only the
// kind is compared here, not what was read from the rest of the line.
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandKind,
    testing::Values(
        KindCase{"set arch ARM", 0}, KindCase{"set arch \"x86\"", 0}, KindCase{"set network up", 0},
        KindCase{"set network down", 0}, KindCase{"set network unlisted", 0},
        KindCase{"set store save.json", 0}, KindCase{"restart", 1}, KindCase{"deactivate", 2},
        KindCase{"activate", 3}, KindCase{"back", 4}, KindCase{"wait 500", 5},
        KindCase{"wait 16.5", 5}, KindCase{"frames 3", 6}, KindCase{"tap Clip2.mv13.box1.key2", 7},
        KindCase{"tap root", 7}, KindCase{"press play_btn", 8}, KindCase{"press 10 20.5", 8},
        KindCase{"move panel.box1", 9}, KindCase{"move 400 250", 9}, KindCase{"release", 10},
        KindCase{"release 1 2", 10}, KindCase{"drag 12 panel.box1.mchit1", 11},
        KindCase{"expect root.label == \"playpage\"", 12},
        KindCase{"expect sounds.Button >= 1", 12}, KindCase{"let depth Clip1.mv1.index", 13},
        KindCase{"screenshot shots/menu.png", 14}, KindCase{"echo hello there", 15},
        KindCase{"echo", 15}, KindCase{"set ads simulated", 0}, KindCase{"set ads.fill no", 0},
        KindCase{"set video.fill never", 0}, KindCase{"set push unsupported", 0},
        KindCase{"set rating simulated", 0}, KindCase{"service ads dismiss", 16},
        KindCase{"service ads leave", 16}, KindCase{"service video close", 16},
        KindCase{"service video click", 16}, KindCase{"service video expire", 16},
        KindCase{"service push token abc", 16}, KindCase{"service push fail \"no luck\"", 16},
        KindCase{"service push notification {\"a\": 1}", 16}, KindCase{"service rating rate", 16},
        KindCase{"service rating decline", 16}, KindCase{"service rating never", 16}));

struct ExprCase {
    std::string line;
    Expr::Kind kind;
    std::string detail;  // path, or name
};

class ExprKind : public testing::TestWithParam<ExprCase> {};

// An Object expression is compared by its path and the other kinds by their name. A kind that
// needs no operand, such as InputLocked, expects an empty name.
TEST_P(ExprKind, EveryCheckOfTheFormatParses) {
    const auto expect = as<cmd::Expect>(GetParam().line);
    EXPECT_EQ(expect.expr.kind, GetParam().kind) << GetParam().line;
    const std::string& detail =
        expect.expr.kind == Expr::Kind::Object ? expect.expr.path : expect.expr.name;
    EXPECT_EQ(detail, GetParam().detail) << GetParam().line;
}

// A field keeps its full name, MyVar.score, while an object check splits off the property:
// loadbtn.frame leaves the path loadbtn. Fixed words win over names after the same prefix, so
// store.empty is StoreEmpty but store.score is the key score, and sounds.playing is not a sound
// called playing. Case matters too: Ads.array is a field, ads.banner a check of the ads service.
INSTANTIATE_TEST_SUITE_P(
    Checks, ExprKind,
    testing::Values(
        ExprCase{"expect MyVar.score == 3", Expr::Kind::Field, "MyVar.score"},
        ExprCase{"expect MyVar.flags[2] == \"true\"", Expr::Kind::FieldElement, "MyVar.flags"},
        ExprCase{"expect Ads.array == [12, 3]", Expr::Kind::Field, "Ads.array"},
        ExprCase{"expect loadbtn.frame == 1", Expr::Kind::Object, "loadbtn"},
        ExprCase{"expect root.label == \"\"", Expr::Kind::Object, "root"},
        ExprCase{"expect pannals.content.md12.onscreen == true", Expr::Kind::Object,
                 "pannals.content.md12"},
        ExprCase{"expect a.b.scaleX > 0.5", Expr::Kind::Object, "a.b"},
        ExprCase{"expect timer_txt.text == \"00:00\"", Expr::Kind::Object, "timer_txt"},
        ExprCase{"expect input.locked == false", Expr::Kind::InputLocked, ""},
        ExprCase{"expect pointer.visible == true", Expr::Kind::PointerVisible, ""},
        ExprCase{"expect store.empty == true", Expr::Kind::StoreEmpty, ""},
        ExprCase{"expect store.score == 3", Expr::Kind::StoreKey, "score"},
        ExprCase{"expect sounds.Button == 1", Expr::Kind::SoundStarts, "Button"},
        ExprCase{"expect sounds.playing == 0", Expr::Kind::SoundsPlaying, ""},
        ExprCase{"expect log.count \"cannot read\" == 1", Expr::Kind::LogCount, "cannot read"},
        ExprCase{"expect opened.count \"store\" == 1", Expr::Kind::OpenedCount, "store"},
        ExprCase{"expect opened.last == \"\"", Expr::Kind::OpenedLast, ""},
        ExprCase{"expect ads.banner == true", Expr::Kind::AdsBanner, ""},
        ExprCase{"expect ads.interstitial == \"ready\"", Expr::Kind::AdsInterstitial, ""},
        ExprCase{"expect ads.requests == 2", Expr::Kind::AdsRequests, ""},
        ExprCase{"expect video.showing == false", Expr::Kind::VideoShowing, ""},
        ExprCase{"expect video.requests == 1", Expr::Kind::VideoRequests, ""}));

TEST(ScriptParser, ReadsTheDetailsOfALine) {
    const auto expect = as<cmd::Expect>("expect MyVar.flags[12] != \"false\"");
    EXPECT_EQ(expect.expr.element, 12);
    EXPECT_EQ(expect.op, CompareOp::Ne);
    EXPECT_EQ(expect.value.literal, "false");

    const auto press = as<cmd::Press>("press 10 20.5");
    // A press given as two numbers leaves the path unset, which is how the two forms are told
    // apart.
    EXPECT_FALSE(press.target.path);
    EXPECT_DOUBLE_EQ(press.target.point.y, 20.5);

    const auto drag = as<cmd::Drag>("drag 12 panel.box1.mchit1");
    EXPECT_EQ(drag.item, 12);
    EXPECT_EQ(drag.path, "panel.box1.mchit1");

    // Quotes are dropped and the spaces inside them kept, and the bare words after them join the
    // same text.
    EXPECT_EQ(as<cmd::Echo>("echo \"two  spaces\" and more").text, "two  spaces and more");
    EXPECT_EQ(as<cmd::Set>("set arch \"ARM v8\"").value, "ARM v8");
    EXPECT_DOUBLE_EQ(as<cmd::Wait>("wait 250").ms, 250);
    // The longest wait accepted, 3650 days of 86400000 ms; one millisecond more is among the
    // refused scripts below.
    EXPECT_DOUBLE_EQ(as<cmd::Wait>("wait 315360000000").ms, 315360000000.0);
}

// The parser keeps the name and not a value. Command 0 is the let, so the expect is command 1.
TEST(ScriptParser, ANameStandsForAValueAfterItsLet) {
    const Script script = parse("let depth a.index\nexpect a.index == $depth\n");
    const auto& expect = std::get<cmd::Expect>(script.commands[1].action);
    EXPECT_EQ(expect.value.kind, ValueExpr::Kind::Variable);
    EXPECT_EQ(expect.value.variable, "depth");
}

struct BadCase {
    std::string script;
    int line;
    std::string why;  // a part of the message
};

class ParseError : public testing::TestWithParam<BadCase> {};

TEST_P(ParseError, NamesTheLineAndWhy) {
    const BadCase& c = GetParam();
    try {
        // The result is dropped because only the exception matters. Getting to the next line means
        // nothing was thrown, and an exception of another type escapes the catch and fails the
        // test too.
        parse(c.script);
        ADD_FAILURE() << "parsed: " << c.script;
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), c.line) << c.script;
        EXPECT_NE(e.why().find(c.why), std::string::npos) << e.what();
        // Searching backwards from position 0 can match only at the very start, so this checks
        // that the message begins with the file name and line.
        EXPECT_EQ(std::string(e.what()).rfind("t.scn:" + std::to_string(c.line) + ": ", 0), 0u)
            << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseError,
    testing::Values(
        BadCase{"wait 1\njump 3", 2, "unknown command 'jump'"},
        BadCase{"set colour red", 1, "unknown set key 'colour'"},
        BadCase{"set network sideways", 1, "not one of"},
        BadCase{"set network", 1, "set KEY VALUE"},
        BadCase{"wait 1\nset store s.json", 2, "before any other command"},
        BadCase{"set arch ARM\nset store s.json\necho x\nset store t.json", 4,
                "before any other command"},
        BadCase{"wait", 1, "wait MS"}, BadCase{"wait soon", 1, "number"},
        BadCase{"wait -5", 1, "negative"}, BadCase{"frames 1.5", 1, "whole number"},
        // Beyond ten years the ticks of the wait would overflow, and it would advance nothing.
        BadCase{"wait 315360000001", 1, "at most 315360000000"},
        BadCase{"wait 200000000000000000", 1, "at most 315360000000"},
        BadCase{"wait 1e400", 1, "MS must"}, BadCase{"frames 2147483648", 1, "whole number"},
        BadCase{"tap", 1, "tap PATH"}, BadCase{"tap a..b", 1, "not a path"},
        BadCase{"tap a b", 1, "tap PATH"}, BadCase{"press 1 x", 1, "Y must be a number"},
        BadCase{"press 1 2 3", 1, "press PATH"}, BadCase{"release 4", 1, "release"},
        BadCase{"drag x y", 1, "ID"}, BadCase{"restart now", 1, "expected restart"},
        BadCase{"expect root.label", 1, "EXPR OP VALUE"},
        BadCase{"expect root.label = \"a\"", 1, "not a comparison"},
        BadCase{"expect root.label ==", 1, "missing"},
        BadCase{"expect root.label == playpage", 1, "not a value"},
        BadCase{"expect root.colour == 1", 1, "not a property"},
        BadCase{"expect nothing == 1", 1, "not a check"},
        BadCase{"expect log.count cannot == 1", 1, "double quotes"},
        BadCase{"expect MyVar.flags[x] == 1", 1, "MyVar.NAME[K]"},
        BadCase{"expect a.x == [1, 2", 1, "list"},
        BadCase{"expect a.x == 1 2", 1, "after the value"},
        BadCase{"expect a.x == $depth", 1, "no `let depth`"},
        BadCase{"expect a.x == $depth\nlet depth a.x", 1, "no `let depth`"},
        BadCase{"let 1x a.x", 1, "not a name"}, BadCase{"let d a.x extra", 1, "unexpected 'extra'"},
        BadCase{"screenshot menu.jpg", 1, ".png"}, BadCase{"echo \"open", 1, "closing quote"},
        BadCase{"\"tap\" a", 1, "not a quoted text"},
        BadCase{"set video.fill maybe", 1, "not one of yes, no, never"},
        BadCase{"service", 1, "service SERVICE WHAT"},
        BadCase{"service tv close", 1, "'tv' is not a service"},
        BadCase{"service ads close", 1, "not one of dismiss, leave"},
        BadCase{"service video close now", 1, "takes nothing more"},
        BadCase{"service push token", 1, "needs a TEXT"}));

// The plain table already accepts ads.fill with the value no, as the command table above shows, so
// the first throw is about the value none. Adding the key again puts the new list of values in
// force for it.
TEST(ScriptParser, ServicesCanAddSetKeys) {
    SetKeyTable keys = scenarioSetKeys();
    EXPECT_THROW(parseScript("set ads.fill none", "t.scn", keys), ScriptError);
    keys.add("ads.fill", {oneOf({"none", "all"}), {}});
    const Script script = parseScript("set ads.fill none", "t.scn", keys);
    EXPECT_EQ(std::get<cmd::Set>(script.commands.at(0).action).key, "ads.fill");
}

// Lines count from 1, so 0 marks a failure of the file itself and not of something written in it.
TEST(ScriptParser, AScriptThatCannotBeReadIsAnErrorOfLineZero) {
    try {
        loadScript("/nonexistent/folder/none.scn", scenarioSetKeys());
        ADD_FAILURE();
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 0);
    }
}

}  // namespace
}  // namespace headless
