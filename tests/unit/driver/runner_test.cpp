/*
 * Drives the headless runner from script text to exit status, using the fixture application as the
 * thing under test. Most tests hand a script to run(), which writes it to a scratch file, runs it
 * and returns the status with both output streams. The expected results follow one scheme: 0 when
 * the script passes, 1 when a command or check fails, 2 when the script or content itself is
 * faulty. Errors begin with the script's path and line, and a run that got past parsing normally
 * ends its output with a count of passed and failed checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "app/headless/headless.hpp"
#include "app/headless/software_pictures.hpp"
#include "fixture_host.hpp"
#include "platform/temp_folder.hpp"
#include "runtime/content_loader.hpp"

namespace driver_test {
namespace {

struct Outcome {
    // Starts at -1, a value that none of the tests expect, so an outcome that was never filled in
    // cannot pass for a real one.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `script` from a file in a scratch folder, on the fixture application.
class Runner : public testing::Test {
  protected:
    // Without a store folder nothing is kept between runs. A second call in the same test
    // overwrites the script but shares the scratch folder.
    Outcome run(const std::string& script, std::optional<std::filesystem::path> store = {},
                bool trace = false) {
        const std::filesystem::path file = folder_.path() / "test.scn";
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the runner opens it.
        std::ofstream(file) << script;
        headless::HeadlessOptions options;
        options.script = file;
        options.storeDir = std::move(store);
        options.trace = trace;
        // Has to be the name under which the fixture opens its store, or the store checks would
        // look at a different record.
        options.storeName = kFixtureStoreName;
        options.pictures = headless::softwarePictures();
        std::ostringstream out, err;
        Outcome result;
        result.status = headless::runHeadless(options, fixtureHostFactory(), out, err);
        result.out = out.str();
        result.err = err.str();
        return result;
    }

    // Builds the prefix of errors and trace lines, so at(3) ends in "test.scn:3: ". Lines count
    // from 1.
    std::string at(int line) const {
        return (folder_.path() / "test.scn").string() + ":" + std::to_string(line) + ": ";
    }

    static std::string lastLine(const std::string& text) {
        std::string trimmed = text;
        while (!trimmed.empty() && trimmed.back() == '\n') trimmed.pop_back();
        // When there is no newline, rfind gives npos and adding 1 wraps to 0, so a text of one
        // line comes back whole.
        return trimmed.substr(trimmed.rfind('\n') + 1);
    }

    platform::TempFolder folder_{"driver-test-"};
};

TEST_F(Runner, AParseErrorExitsWithTwoNamingTheLine) {
    const Outcome r = run("wait 10\n\nfly away\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, at(3) + "unknown command 'fly'\n");
    EXPECT_EQ(r.out, "");
}

TEST_F(Runner, AMissingScriptExitsWithTwo) {
    headless::HeadlessOptions options;
    options.script = folder_.path() / "none.scn";
    std::ostringstream out, err;
    EXPECT_EQ(headless::runHeadless(options, fixtureHostFactory(), out, err), 2);
    EXPECT_NE(err.str().find("cannot read"), std::string::npos);
}

// An application that cannot start fails at the first command: faulty content is a faulty
// input (status 2), any other fault a failed action (status 1).
TEST_F(Runner, AnApplicationThatCannotStartFailsAtTheFirstCommand) {
    struct Case {
        std::function<void()> fault;
        int status;
        std::string err;
        std::string out;
    };
    // The two faults differ in more than status: a general exception counts as one failed action
    // and still prints the summary, while a content error prints none.
    const Case cases[] = {
        {[] { throw std::runtime_error("content.json: no root"); }, 1,
         "the application failed to start: content.json: no root\n", "0 passed, 1 failed\n"},
        {[] { throw rt::ContentError("deep.json", "S63", "children[0].symbol", "too deep"); }, 2,
         "the content cannot be loaded: deep.json: symbol S63: children[0].symbol: too deep\n", ""},
    };
    const std::filesystem::path file = folder_.path() / "test.scn";
    std::ofstream(file) << "set arch ARM\n\nwait 10\n";
    headless::HeadlessOptions options;
    options.script = file;
    for (const Case& c : cases) {
        std::ostringstream out, err;
        const int status = headless::runHeadless(
            options,
            [&c](platform::PlatformServices&) -> std::unique_ptr<headless::ScenarioHost> {
                c.fault();
                // Not reached, as both faults throw. It is there to give the lambda something to
                // return.
                return nullptr;
            },
            out, err);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(err.str(), at(3) + c.err);
        EXPECT_EQ(out.str(), c.out);
    }
}

TEST_F(Runner, AFailedCheckExitsWithOneSayingWhatWasFound) {
    const Outcome r = run("expect root.label == \"second\"\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, at(1) + "expected root.label == \"second\", found \"start\"\n");
    EXPECT_EQ(lastLine(r.out), "0 passed, 1 failed");
}

// Only expect lines count towards the 28, not taps, waits, let or echo. The waits straddle the 500
// ms delay of the fixture: after 499 the root is still on "second" and the 250 ms click is over,
// and 1 more brings "third". The saved index of play_btn must be the same after the tap as before
// it.
TEST_F(Runner, APlaythroughOfTheFixturePasses) {
    const std::filesystem::path png = folder_.path() / "round.png";
    const Outcome r = run(R"(# the fixture's one round
set arch ARM
expect root.label == "start"
expect root.frame == 1
expect box.exists == false
expect score_txt.text == "0"
let before play_btn.index
tap play_btn
expect root.label == "second"
expect box.onscreen == true
expect box.lid.y == -20
expect score_txt.text == "1"
expect play_btn.index == $before
expect Ads.taps == 1
expect Ads.array == [12, 3]
expect Ads.array != [3, 12]
expect MyVar.flags == ["true", "false", "true"]
expect MyVar.flags[1] == "false"
expect sounds.click == 1
expect sounds.playing == 1
expect log.count "tapped" == 1
expect log.count "started on ARM" == 1
expect opened.count "example.org/play" == 1
expect opened.last == "https://example.org/play/1"
expect store.taps == 1
expect store.empty == false
wait 499
expect root.label == "second"
expect sounds.playing == 0   # the click lasts 250 ms
wait 1
expect root.label == "third"
frames 2
expect root.frame == 3
expect input.locked == false
expect pointer.visible == true
echo all good
)" + ("screenshot " + png.string() + "\n"));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("all good\n"), std::string::npos);
    EXPECT_EQ(lastLine(r.out), "28 passed, 0 failed");
    EXPECT_TRUE(std::filesystem::exists(png));
}

// A tap needs both press and release on the button. The first pair counts, while sliding off
// before the release, or pressing elsewhere and releasing on the button, leaves the count at 1.
TEST_F(Runner, TouchesByPointFollowAFinger) {
    const Outcome r = run(R"(press 160 120
expect Ads.taps == 0
release
expect Ads.taps == 1
press 160 120
move 700 400
release
expect Ads.taps == 1
press 700 400
release 160 120
expect Ads.taps == 1
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lastLine(r.out), "4 passed, 0 failed");
}

struct FailCase {
    std::string script;
    // The script line that must fail, counted from 1. A value of 2 also claims that the first line
    // went through.
    int line;
    std::string why;  // a part of the message
};

// Shown by the test runner: the script rather than the bytes of the case.
void PrintTo(const FailCase& c, std::ostream* os) {
    *os << c.script;
}

// Joins the Runner fixture with the parameter interface, so the cases can use run() and at().
class FailedAction : public Runner, public testing::WithParamInterface<FailCase> {};

TEST_P(FailedAction, ExitsWithOneAtItsLine) {
    const FailCase& c = GetParam();
    const Outcome r = run(c.script);
    EXPECT_EQ(r.status, 1);
    // rfind with position 0 can only match at the start, so this tests that the message begins
    // with the right file and line.
    EXPECT_EQ(r.err.rfind(at(c.line), 0), 0u) << r.err;
    EXPECT_NE(r.err.find(c.why), std::string::npos) << r.err;
    // The number of passed checks is left open. Exactly one failure is expected, because the run
    // ends at the first one.
    EXPECT_NE(lastLine(r.out).find(" passed, 1 failed"), std::string::npos) << r.out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedAction,
    testing::Values(
        FailCase{"tap hidden_btn\n", 1, "hidden_btn is not on screen"},
        FailCase{"wait 10\ntap nowhere\n", 2, "nowhere does not name an object"},
        FailCase{"tap box.lid\n", 1, "box.lid does not name an object"},
        FailCase{"press hidden_btn\n", 1, "not on screen"},
        FailCase{"drag 3 box\n", 1, "pannals.content.md3 does not name an object"},
        FailCase{"expect nowhere.x == 0\n", 1, "nowhere does not name an object"},
        FailCase{"expect score_txt.frame == 1\n", 1, "score_txt is not a clip"},
        FailCase{"expect play_btn.text == \"GO\"\n", 1, "play_btn is not a text field"},
        FailCase{"expect MyVar.missing == 1\n", 1, "there is no field MyVar.missing"},
        FailCase{"expect MyVar.flags[3] == \"true\"\n", 1, "past the end"},
        FailCase{"expect hidden_btn.visible == true\n", 1,
                 "expected hidden_btn.visible == true, found false"},
        FailCase{"expect Ads.array == [12]\n", 1, "expected Ads.array == [12], found [12, 3]"},
        FailCase{"expect play_btn.x < 100\n", 1, "expected play_btn.x < 100, found 100"},
        FailCase{"expect store.taps == 1\n", 1, "expected store.taps == 1, found nothing"},
        FailCase{"tap quit_btn\nwait 10\n", 2, "the application has quit"},
        FailCase{"tap quit_btn\nexpect root.frame == 1\n", 2, "the application has quit"},
        FailCase{"set store missing.json\nwait 1\n", 1, "missing.json"}));

// Sounds, log, opened addresses and store can still be read after the quit, whereas anything about
// the clips needs the restart first. The click count runs on from 1 to 2 across the restart, and
// Ads.taps is 1 in the new application because it was read back from the store.
TEST_F(Runner, AfterAQuitOnlyRestartAndTheOutsideChecksRun) {
    const Outcome r = run(R"(tap play_btn
tap quit_btn
expect sounds.click == 1
expect sounds.playing == 0
expect log.count "tapped" == 1
expect opened.count "play" == 1
expect store.taps == 1
echo quit
restart
expect root.label == "start"
expect Ads.taps == 1
tap play_btn
expect sounds.click == 2
expect store.taps == 2
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lastLine(r.out), "9 passed, 0 failed");
}

// No wait stands between the tap and the restart, so the click would still be sounding if the
// restart did not cut it off. The log is kept, which is why "started" is found twice.
TEST_F(Runner, ARestartSendsNoEventAndStopsTheSounds) {
    const Outcome r = run(R"(tap play_btn
expect sounds.playing == 1
restart
expect sounds.playing == 0
expect log.count "deactivated" == 0
expect log.count "started" == 2
expect root.label == "start"
expect store.taps == 1
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lastLine(r.out), "6 passed, 0 failed");
}

// The back key gives two events, the key itself and then a deactivation, so the second
// "deactivated" comes from it. A network that is down still lists its interfaces, and only
// "unlisted" empties the list.
TEST_F(Runner, TheApplicationEventsArriveInOrder) {
    const Outcome r = run(R"(deactivate
expect log.count "app: deactivated" == 1
activate
expect log.count "app: activated" == 1
expect log.count "app: stage activated" == 1
back
expect log.count "app: key back" == 1
expect log.count "app: deactivated" == 2
set network down
expect log.count "network: changed, listed some" == 1
set network unlisted
expect log.count "network: changed, listed none" == 1
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lastLine(r.out), "7 passed, 0 failed");
}

// The application is not yet running at the set command, so its change handler is not installed
// and nothing is logged.
TEST_F(Runner, NetworkSetBeforeTheStartSendsNoChange) {
    const Outcome r = run("set network down\nexpect log.count \"network:\" == 0\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Runner, TheStoreStartsFromAGivenRecordAndSurvivesInItsFolder) {
    // The copy lies beside the script, which names it without a folder.
    std::filesystem::copy_file(fixtureFolder() / "seed_store.json", folder_.path() / "seed.json");
    const std::filesystem::path store = folder_.path() / "store";
    // The seed holds 7 taps, and the tap makes them 8 in the store folder. The second run sets no
    // seed, so its 8 can only come from the file that the first run left behind.
    Outcome r =
        run("set store seed.json\nexpect store.taps == 7\nexpect Ads.taps == 7\n"
            "expect store.name == \"seeded\"\ntap play_btn\nexpect store.taps == 8\n",
            store);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(store / "driver.json"));

    r = run("expect store.empty == false\nexpect Ads.taps == 8\n", store);
    EXPECT_EQ(r.status, 0) << r.err;
}

// The first run does write a store, yet the next one finds it empty although both use the same
// scratch folder for their script.
TEST_F(Runner, WithoutAStoreFolderEveryRunStartsEmpty) {
    EXPECT_EQ(run("tap play_btn\nexpect store.empty == false\n").status, 0);
    const Outcome r = run("expect store.empty == true\nexpect Ads.taps == 0\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST_F(Runner, TracePrintsEachCommandWithItsLine) {
    const Outcome r = run("wait 10   # a little\n\necho hi\n", std::nullopt, true);
    EXPECT_EQ(r.status, 0) << r.err;
    // The trace shows the command without its comment and skips the blank line while still
    // counting it. Output of a command follows its own trace line, and with no expect the summary
    // stays at 0 passed.
    EXPECT_EQ(r.out, at(1) + "wait 10\n" + at(3) + "echo hi\nhi\n0 passed, 0 failed\n");
}

TEST_F(Runner, AScreenshotIsAPngOfTheStage) {
    // The shots folder does not exist beforehand, so the screenshot command has to create it.
    const std::filesystem::path png = folder_.path() / "shots" / "stage.png";
    const Outcome r = run("tap play_btn\nscreenshot " + png.string() + "\n");
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(png, std::ios::binary);
    // Filled with zeros, so a file shorter than the 8-byte PNG signature fails the comparison
    // instead of matching by chance.
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
}

}  // namespace
}  // namespace driver_test
