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
    EXPECT_EQ(app.architecture(), machineArchitecture());
    app.setArchitecture("ARM");
    EXPECT_EQ(app.architecture(), "ARM");
}

class BrowserAddress : public ::testing::TestWithParam<const char*> {};

// Only web pages reach the system's opener; nothing here launches a browser.
TEST_P(BrowserAddress, OtherThanWebPagesIsRefused) {
    DebugLog log(false);
    SdlBrowser browser(log);
    browser.open(GetParam());
    EXPECT_EQ(log.countContaining("not a web address"), 1);
}

INSTANTIATE_TEST_SUITE_P(Refused, BrowserAddress,
                         ::testing::Values("", "https://", "file:///etc/passwd",
                                           "javascript:alert(1)", "ftp://example.org/x",
                                           "example.org", " https://example.org",
                                           "https://example.org/a b", "https://example.org/\r\nx",
                                           "https://\texample.org"));

TEST(BrowserAddress, WebPagesAreAccepted) {
    EXPECT_TRUE(isWebAddress("https://example.org/escape-room/walkthrough"));
    EXPECT_TRUE(isWebAddress("http://example.org"));
}

}  // namespace
}  // namespace platform
