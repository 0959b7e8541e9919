#include "app/window/gl_probe_process.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The probe's own process, tried with programs that answer in its place.
TEST(GlProbeProcess, TakesTheFirstLineOfAProgramThatEndsWell) {
    struct Case {
        const char* program;
        std::optional<std::string> answer;
    };
    const Case cases[] = {
        {"/bin/echo", "--probe-gl"},     // prints its argument and a newline
        {"/bin/true", std::nullopt},     // prints nothing: not even the newline of an answer
        {"/bin/false", std::nullopt},    // fails
        {"/usr/bin/yes", std::nullopt},  // never ends: cut off after a line's length
        {"/nonexistent/program", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::probeGlInOwnProcess(c.program), c.answer) << c.program;
    }
}

// The game itself answers --probe-gl; under the dummy video driver there is no OpenGL.
TEST(GlProbeProcess, TheGameAnswersNoOpenGlUnderTheDummyDriver) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(app::probeGlInOwnProcess(ER_GAME_PROGRAM), std::string());
}

}  // namespace
