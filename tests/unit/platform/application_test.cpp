/*
 * Sends events to a scripted application by hand and checks which handlers they reach, then checks
 * the name and address rules that stand in front of the system browser. A test installs lambdas in
 * the application's handlers and calls the send methods. Browser refusals are seen through the
 * debug log, where each refused request leaves one line, so no test needs a real browser window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scripted_application.hpp"
#include "platform/sdl_browser.hpp"
#include "platform/web_address.hpp"

namespace platform {
namespace {

TEST(Application, EventsWithoutHandlersAreDropped) {
    ScriptedApplication app;
    app.sendActivate();
    app.sendDeactivate();
    app.sendStageActivate();
    app.sendKey(Key::Other);
    app.sendInvoke({"a"});
    // With no handler to decide on it, a quit request must not turn into a quit by itself.
    app.sendQuitRequest();
    EXPECT_FALSE(app.quitRequested());
}

TEST(Application, EventsReachTheInstalledHandlers) {
    ScriptedApplication app;
    std::vector<std::string> seen;
    app.handlers.activate = [&] { seen.push_back("activate"); };
    app.handlers.deactivate = [&] { seen.push_back("deactivate"); };
    app.handlers.stageActivate = [&] { seen.push_back("stage"); };
    app.handlers.quitRequest = [&] { seen.push_back("quit"); };
    app.handlers.key = [&](Key key) { seen.push_back(key == Key::Back ? "key back" : "key"); };
    app.handlers.invoke = [&](const std::vector<std::string>& args) {
        seen.push_back("invoke " + std::to_string(args.size()));
    };
    // Sent in another order than the handlers were installed, so the list proves the order of
    // sending.
    app.sendDeactivate();
    app.sendActivate();
    app.sendStageActivate();
    app.sendKey(Key::Back);
    app.sendInvoke({"--x", "y"});
    app.sendQuitRequest();
    EXPECT_EQ(seen, (std::vector<std::string>{"deactivate", "activate", "stage", "key back",
                                              "invoke 2", "quit"}));
}

TEST(Application, ScriptedArchitectureCanBeSet) {
    ScriptedApplication app;
    // Until a test sets one, the scripted application reports the architecture of the machine it
    // runs on.
    EXPECT_EQ(app.architecture(), machineArchitecture());
    app.setArchitecture("ARM");
    EXPECT_EQ(app.architecture(), "ARM");
}

// The instances run as Refused/BrowserAddress, which gtest counts as another suite than the plain
// tests named BrowserAddress.
class BrowserAddress : public ::testing::TestWithParam<const char*> {};

// Only web pages reach the system's opener; nothing here launches a browser.
TEST_P(BrowserAddress, OtherThanWebPagesIsRefused) {
    DebugLog log(false);
    SdlBrowser browser(log, "pages");
    browser.open(GetParam());
    EXPECT_EQ(log.countContaining("not a web address"), 1);
}

// The game's own pages are plain file names in the folder they ship in: nothing else opens.
TEST(BrowserAddress, OwnPagesArePlainNames) {
    struct Case {
        const char* file;
        const char* fragment;
        bool own;
    };
    // The fragment is judged as well as the file: walkthrough.html passes with "step-12" or none,
    // but not with "step 1" or "x#y".
    const Case cases[] = {
        {"walkthrough.html", "step-12", true},
        {"walkthrough.html", "", true},
        {"../walkthrough.html", "", false},
        {"/etc/passwd", "", false},
        {".hidden", "", false},
        {"", "", false},
        {"walkthrough.html", "step 1", false},
        {"walkthrough.html", "x#y", false},
        {"a/b.html", "", false},
        {"w.html?x=1", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isOwnPageName(c.file, c.fragment), c.own) << c.file << " #" << c.fragment;
        // A page that passes would really be opened, so only refused ones go on to the browser.
        if (c.own) continue;
        DebugLog log(false);
        SdlBrowser browser(log, "pages");
        browser.openOwnPage(c.file, c.fragment);
        EXPECT_EQ(log.countContaining("not a page of the game"), 1) << c.file;
    }
}

// Missing host, other schemes, no scheme, a leading space, and blanks or control characters inside
// an otherwise good address.
INSTANTIATE_TEST_SUITE_P(Refused, BrowserAddress,
                         ::testing::Values("", "https://", "file:///etc/passwd",
                                           "javascript:alert(1)", "ftp://example.org/x",
                                           "example.org", " https://example.org",
                                           "https://example.org/a b", "https://example.org/\r\nx",
                                           "https://\texample.org"));

// Asks the check directly, since open() would hand an accepted address to the system.
TEST(BrowserAddress, WebPagesAreAccepted) {
    EXPECT_TRUE(isWebAddress("https://example.org/escape-room/walkthrough"));
    EXPECT_TRUE(isWebAddress("http://example.org"));
}

}  // namespace
}  // namespace platform
