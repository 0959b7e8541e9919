// The window's path: OpenGL only where it is hardware.
#include "app/window/renderer_choice.hpp"

#include <gtest/gtest.h>

namespace {

// Feeds choosePath a requested choice together with an OpenGL renderer string and checks which
// drawing path comes out. Under Auto the string decides; an explicit Gl or Software wins over it,
// so Gl with an empty string still gives software false.
TEST(RendererChoice, SoftwareOpenGlOrNoneDrawsOnTheWindowSurface) {
    struct Case {
        app::RendererChoice choice;
        const char* glRenderer;
        bool software;
    };
    const Case cases[] = {
        {app::RendererChoice::Auto, "llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {app::RendererChoice::Auto, "softpipe", true},
        {app::RendererChoice::Auto, "Mesa swrast", true},
        {app::RendererChoice::Auto, "", true},
        {app::RendererChoice::Auto, "AMD Radeon RX 6600 (radeonsi, navi23)", false},
        {app::RendererChoice::Gl, "", false},
        {app::RendererChoice::Software, "Mesa Intel(R) UHD Graphics 620", true},
    };
    for (const Case& c : cases) {
        const app::Chosen chosen = app::choosePath(c.choice, c.glRenderer);
        EXPECT_EQ(chosen.software, c.software) << c.glRenderer;
        EXPECT_FALSE(chosen.why.empty());
    }
    EXPECT_EQ(app::rendererNamed("gl"), app::RendererChoice::Gl);
    EXPECT_EQ(app::rendererNamed("software"), app::RendererChoice::Software);
    // Case matters: an upper-case name gives nullopt, not a silent fall back to Auto.
    EXPECT_EQ(app::rendererNamed("GL"), std::nullopt);
}

}  // namespace
