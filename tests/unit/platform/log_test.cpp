/*
 * Pins what the log does with a written line: it is kept in memory, appended to a file once one is
 * open, and echoed to stderr if the constructor was told to. Each test builds its own DebugLog,
 * writes to it and reads the result back from memory, from disk or from captured stderr.
 */
#include "platform/log.hpp"

#include <gtest/gtest.h>

#include "test_support.hpp"

namespace platform {
namespace {

TEST(DebugLog, CountsLinesContainingText) {
    DebugLog log(false);
    log.write("[AdMobExample] Screen Presented.");
    log.write("[AdMobExample] Screen Dismissed.");
    log.write("Ad Closing: vz1");
    EXPECT_EQ(log.countContaining("[AdMobExample] "), 2);
    EXPECT_EQ(log.countContaining("Screen"), 2);
    EXPECT_EQ(log.countContaining("vz1"), 1);
    EXPECT_EQ(log.countContaining("absent"), 0);
    EXPECT_EQ(log.lines().back(), "Ad Closing: vz1");
}

TEST(DebugLog, FileIsAppendedToLineByLine) {
    test::ScratchFolder folder;
    const auto file = folder / "run.log";
    test::writeText(file, "earlier run\n");
    {
        DebugLog log(false);
        // The file already holds a line, so opening it in a way that truncates would fail both
        // comparisons below.
        ASSERT_TRUE(log.openFile(file));
        log.write("first");
        EXPECT_EQ(test::readText(file), "earlier run\nfirst\n");  // nothing held back
        log.write("second");
    }
    EXPECT_EQ(test::readText(file), "earlier run\nfirst\nsecond\n");
}

TEST(DebugLog, FileThatCannotBeOpenedIsReported) {
    test::ScratchFolder folder;
    DebugLog log(false);
    EXPECT_FALSE(log.openFile(folder / "missing/run.log"));
    // The failure is reported as a line in the log itself, which is why the count below is 2: this
    // report and "still logging".
    EXPECT_EQ(log.countContaining("missing/run.log"), 1);
    log.write("still logging");
    EXPECT_EQ(log.lines().size(), 2u);
}

class DebugLogStderr : public ::testing::TestWithParam<bool> {};

TEST_P(DebugLogStderr, EchoesOnlyWhenAsked) {
    const bool echo = GetParam();
    DebugLog log(echo);
    ::testing::internal::CaptureStderr();
    log.write("hello");
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(written, echo ? "hello\n" : "");
    EXPECT_EQ(log.lines().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Echo, DebugLogStderr, ::testing::Bool());

}  // namespace
}  // namespace platform
