// The window's settings file: written and read back; anything damaged is ignored with a log
// line, and a FIFO in its place is never opened for reading.
#include "app/window/window_settings.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/temp_folder.hpp"

namespace {

// Writes and reads the settings file in a temporary folder, through the system's file operations,
// and counts the lines the reader logs. Each test gets a new fixture, so the folder and log start
// empty. The folder is declared before the path built from it.
struct WindowSettingsTest : ::testing::Test {
    platform::TempFolder folder{"window-settings"};
    std::filesystem::path file = folder.path() / app::kWindowSettingsFile;
    std::unique_ptr<platform::FileOps> files = platform::makeSystemFileOps();
    platform::DebugLog log{false};

    const std::vector<std::string>& lines() const { return log.lines(); }
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the read; each call replaces the old content.
    void put(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(WindowSettingsTest, WhatIsWrittenReadsBack) {
    app::WindowSettings s;
    s.width = 1100;
    s.height = 450;
    s.fullscreen = true;
    s.glProbe = app::WindowSettings::GlProbe{"x11", "llvmpipe"};
    app::writeWindowSettings(*files, file, s, log);
    EXPECT_EQ(app::readWindowSettings(*files, file, log), s);
    EXPECT_TRUE(lines().empty());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
}

TEST_F(WindowSettingsTest, AMissingFileGivesTheDefaultsQuietly) {
    EXPECT_EQ(app::readWindowSettings(*files, file, log), app::WindowSettings{});
    EXPECT_TRUE(lines().empty());
}

TEST_F(WindowSettingsTest, ADamagedFileIsIgnoredWithALogLine) {
    // Each text breaks in its own way, among them a missing fullscreen, a width of 10, a fraction
    // and a height too big for 32 bits. The last pairs valid settings with 5000 characters of
    // padding.
    const std::string cases[] = {
        "not json",
        "[1, 2]",
        R"({"width": 800, "height": 500})",
        R"({"width": 10, "height": 500, "fullscreen": false})",
        R"({"width": 800.5, "height": 500, "fullscreen": false})",
        R"({"width": 800, "height": 99999999999, "fullscreen": false})",
        R"({"width": 800, "height": 500, "fullscreen": "yes"})",
        R"({"width": 800, "height": 500, "fullscreen": false, "glProbe": 3})",
        "{\"width\": 800, \"height\": 500, \"fullscreen\": false, \"pad\": \"" +
            std::string(5000, 'x') + "\"}",
    };
    std::size_t logged = 0;
    for (const std::string& text : cases) {
        put(text);
        EXPECT_EQ(app::readWindowSettings(*files, file, log), app::WindowSettings{}) << text;
        // The log is kept across the loop, so the third text must leave three lines. A wrong count
        // stops the test before back() is used.
        ASSERT_EQ(lines().size(), ++logged) << text;
        EXPECT_NE(lines().back().find("window settings ignored"), std::string::npos)
            << lines().back();
    }
}

TEST_F(WindowSettingsTest, AFifoInItsPlaceIsNotOpened) {
    // An ordinary open of a FIFO for reading blocks until a writer appears, so the test would hang
    // there.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    EXPECT_EQ(app::readWindowSettings(*files, file, log), app::WindowSettings{});
    EXPECT_EQ(lines().size(), 1u);
}

}  // namespace
