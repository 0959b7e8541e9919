// Content that lacks what the code names in it stops start-up with status 2 and a message
// naming the file, the symbol and the name: the shipped content with one fault put in.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/headless/game_host.hpp"
#include "app/headless/headless.hpp"
#include "platform/temp_folder.hpp"

namespace {

using nlohmann::ordered_json;

// The fault also supplies the test's name. An empty message matches any output, so a case with one
// checks the status alone.
struct BrokenContent {
    const char* fault;
    const char* file;                                 // the content file changed
    std::function<void(ordered_json& symbols)> edit;  // the change, on its "symbols"
    int status;
    const char* message;  // a part of the driver's error output
};

// The child of `symbol` named `name` is renamed, so the code does not find it.
void renameChild(ordered_json& symbol, const std::string& name) {
    // Every child of that name is renamed, and children without a name are passed over, since
    // value() gives them an empty one.
    for (ordered_json& child : symbol["children"]) {
        if (child.value("name", "") == name) child["name"] = name + "_gone";
    }
}

// The first case is the control: its file is parsed and written back unchanged, so a refusal in
// the others comes from their edit and not from the copying. Messages give file, symbol, name and
// reason; with the root symbol gone altogether, the word content and a dash take the places of
// file and name.
const BrokenContent kCases[] = {
    {"the shipped content", "root.json", [](ordered_json&) {}, 0, ""},
    {"no root clip", "root.json", [](ordered_json& s) { s.erase("Ads"); }, 2,
     "content: symbol Ads: -: no symbol of that name"},
    {"no label the shell goes to", "root.json",
     [](ordered_json& s) { s["Ads"]["labels"].erase("playpage"); }, 2,
     "root.json: symbol Ads: playpage: no such label"},
    {"no instance the shell uses", "root.json",
     [](ordered_json& s) { renameChild(s["Ads"], "splash"); }, 2,
     "root.json: symbol Ads: splash: no such child"},
    {"no hit area where a use rule waits", "scene6.json",
     [](ordered_json& s) { renameChild(s["Symbol82_489"], "mchit1"); }, 2,
     "scene6.json: symbol Symbol82_489: mchit1: R"},
    {"no label a use rule waits on", "scene6.json",
     [](ordered_json& s) { s["Symbol82_489"]["labels"].erase("a2"); }, 2,
     "scene6.json: symbol Symbol82_489: a2: no such label"},
    {"no child a scripted clip uses", "scene6.json",
     [](ordered_json& s) { renameChild(s["Symbol82_489"], "rot"); }, 2,
     "scene6.json: symbol Symbol82_489: rot: no such child"},
};

class BrokenContentTest : public ::testing::TestWithParam<BrokenContent> {};

// Each case works on its own copy of the content in a temporary folder, so the shipped files are
// left alone.
TEST_P(BrokenContentTest, StartUpRefusesIt) {
    const BrokenContent& c = GetParam();
    platform::TempFolder folder("escape-room-content-");
    const std::filesystem::path content = folder.path() / "content";
    std::filesystem::create_directory(content);
    for (const auto& entry : std::filesystem::directory_iterator(ER_CONTENT_DIR)) {
        if (entry.path().extension() == ".json") std::filesystem::copy(entry.path(), content);
    }
    const std::filesystem::path changed = content / c.file;
    ordered_json doc = ordered_json::parse(std::ifstream(changed));
    c.edit(doc["symbols"]);
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // the game reads it. The script below is written in the same way.
    std::ofstream(changed) << doc.dump();
    const std::filesystem::path script = folder.path() / "start.scn";
    std::ofstream(script) << "wait 100\n";

    headless::HeadlessOptions options;
    options.script = script;
    options.storeName = headless::gameStoreName();
    std::ostringstream out, err;
    const int status = headless::runHeadless(
        options, headless::gameHostFactory({content, ER_ASSETS_DIR}), out, err);
    EXPECT_EQ(status, c.status) << err.str();
    EXPECT_NE(err.str().find(c.message), std::string::npos) << err.str();
    // A failed load is reported against the script's first line, so the script needs at least one
    // command.
    if (c.status == 2) {
        EXPECT_NE(err.str().find("start.scn:1: the content cannot be loaded: " + content.string()),
                  std::string::npos)
            << err.str();
    }
}

// Test names may hold only letters, digits and underscores, so "no root clip" becomes
// no_root_clip. Faults must still differ after this, because names have to be unique.
std::string caseName(const ::testing::TestParamInfo<BrokenContent>& param) {
    std::string name = param.param.fault;
    for (char& ch : name) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // can have.
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Cases, BrokenContentTest, ::testing::ValuesIn(kCases), caseName);

}  // namespace
