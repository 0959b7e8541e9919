// The content loader refuses faulty content and names the file, the symbol and the field.
#include <gtest/gtest.h>

#include "fixture.hpp"

namespace {

// Symbol and field are both empty where the text is not valid JSON, since no symbol has been
// reached by then.
struct Fault {
    const char* json;
    const char* symbol;
    const char* field;
};

TEST(ContentLoaderTest, FaultsNameFileSymbolAndField) {
    // Each document has a single fault, so the place reported is not a matter of which check runs
    // first. Indices in a field path count from 0 while frames count from 1: keys[1] is the second
    // key, faulty because its frame 1 comes after frame 2.
    const std::vector<Fault> faults = {
        {R"({"symbols": {"A": {"frames": 0}}})", "A", "frames"},
        {R"({"symbols": {"A": {"frames": 1e999}}})", "", ""},  // beyond a double: not JSON
        {R"({"symbols": {"A": {"frames": 2, "labels": {"x": 3}}}})", "A", "labels.x"},
        {R"({"symbols": {"A": {"colour": 1}}})", "A", "colour"},
        {R"({"symbols": {"A": {"art": [{"shape": "blob"}]}}})", "A", "art[0].shape"},
        {R"({"symbols": {"A": {"art": [{"shape": "rect", "w": 5, "h": 5, "fill": "red"}]}}})", "A",
         "art[0].fill"},
        {R"({"symbols": {"A": {"frames": 2, "children": [{"symbol": "A", "frames": [1, 3]}]}}})",
         "A", "children[0].frames"},
        {R"({"symbols": {"A": {"children": [{"name": "b", "symbol": "Missing"}]}}})", "A",
         "children[0].symbol"},
        {R"({"symbols": {"A": {"children": [{"name": "b", "symbol": "A"}]}}})", "A",
         "children[0].symbol"},
        {R"({"symbols": {"A": {"frames": 3, "children": [{"name": "b", "symbol": "B", "keys": [{"frame": 2}, {"frame": 1}]}]}, "B": {}}})",
         "A", "children[0].keys[1].frame"},
    };
    for (const Fault& f : faults) {
        try {
            rt_test::libraryFrom(f.json);
            // Reached only if loading and linking both went through; a fault may come from either
            // step, as libraryFrom does both.
            ADD_FAILURE() << "accepted: " << f.json;
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file(), "fixture.json");
            EXPECT_EQ(e.symbol(), f.symbol) << f.json;
            EXPECT_EQ(e.field(), f.field) << f.json;
        }
    }
}

// Symbols S0 .. S<count-1>, each placing `fanOut` instances of the next one.
std::string chain(int count, int fanOut) {
    // chain(3, 2) gives S0 two instances of S1, S1 two of S2, and S2 an empty body. The text grows
    // with count times fanOut, but the instances below S0 grow as powers of fanOut, so a short
    // document can stand for a huge tree.
    std::string json = R"({"symbols": {)";
    for (int i = 0; i < count; ++i) {
        if (i > 0) json += ", ";
        json += "\"S" + std::to_string(i) + "\": {";
        if (i + 1 < count) {
            json += "\"children\": [";
            for (int k = 0; k < fanOut; ++k) {
                json +=
                    std::string(k ? ", " : "") + "{\"symbol\": \"S" + std::to_string(i + 1) + "\"}";
            }
            json += "]";
        }
        json += "}";
    }
    return json + "}}";
}

TEST(ContentLoaderTest, NestingAndInstancesAreBounded) {
    struct Case {
        const char* what;
        std::string json;
        const char* symbol;  // "" when the content loads
        const char* field;
        const char* why;
    };
    // The S63 rows hold only while kDeepestNesting is 64: S63 is then the 64th level, and its
    // child would be the 65th. In chain(7, 10) S1 is named rather than S0 because S1 alone already
    // holds 10 + 100 + ... + 10^5 = 111,110 instances, whereas S2 holds 11,110.
    const Case cases[] = {
        {"nested to the limit", chain(rt::kDeepestNesting, 1), "", "", ""},
        {"one level deeper", chain(rt::kDeepestNesting + 1, 1), "S63", "children[0].symbol",
         "levels deep"},
        // Walked by recursion, a long chain overflowed the stack; now the walk stops at the limit.
        {"a chain of 20,000", chain(20'000, 1), "S63", "children[0].symbol", "levels deep"},
        // 10 + 100 + ... + 10^5 instances: just over the limit; one level less is far under it.
        {"a fan-out under the limit", chain(5, 10), "", "", ""},
        {"a fan-out of a million", chain(7, 10), "S1", "children", "more than 100000 instances"},
    };
    for (const Case& c : cases) {
        try {
            rt_test::libraryFrom(c.json);
            // For content meant to load, the symbol is empty and this holds; for the others,
            // getting here is the failure.
            EXPECT_STREQ(c.symbol, "") << c.what << ": accepted";
        } catch (const rt::ContentError& e) {
            EXPECT_EQ(e.file(), "fixture.json") << c.what;
            EXPECT_EQ(e.symbol(), c.symbol) << c.what;
            EXPECT_EQ(e.field(), c.field) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.why), std::string::npos) << e.what();
        }
    }
}

TEST(ContentLoaderTest, KeyframedMotionMovesBetweenKeys) {
    auto library = rt_test::libraryFrom(R"({"symbols": {
      "Door": {"frames": 5, "autoplay": true, "children": [{"name": "lid", "symbol": "Lid",
               "keys": [{"frame": 1, "rotation": 0, "x": 0}, {"frame": 5, "rotation": -80, "x": 40}]}]},
      "Lid": {"art": [{"shape": "rect", "w": 40, "h": 10}]}}})");
    rt::Runtime runtime(std::move(library), rt::ClassRegistry{});
    runtime.start("Door");
    auto lid = runtime.root()->childByName("lid");
    // The clip starts on frame 1, so frame 3 is (3 - 1) / (5 - 1) = 1/2 of the way between the
    // keys: x = 20 and rotation = -40.
    runtime.advanceFrames(2);  // frame 3: half way
    EXPECT_DOUBLE_EQ(lid->x(), 20);
    EXPECT_DOUBLE_EQ(lid->rotation(), -40);
    // No frame is run after the jump, so gotoAndStop itself has to place the children for the new
    // frame.
    runtime.root()->gotoAndStop(5);
    EXPECT_DOUBLE_EQ(lid->x(), 40);
}

}  // namespace
