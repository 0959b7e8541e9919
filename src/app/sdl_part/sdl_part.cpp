// The module's entry points: nothing else of it is visible outside (its libraries are linked
// with their symbols hidden).
#include "app/sdl_part/sdl_part.hpp"

#include <stdexcept>

#include "app/headless/software_pictures.hpp"
#include "app/window/gl_probe_process.hpp"
#include "app/window/window_app.hpp"

extern "C" {

__attribute__((visibility("default"))) int escape_room_run_window(
    const app::WindowOptions& options) {
    return app::runWindow(options);
}

__attribute__((visibility("default"))) int escape_room_probe_gl() {
    return app::printGlRenderer();
}

__attribute__((visibility("default"))) bool escape_room_make_stage_picture(
    const headless::ScreenshotFonts& fonts, std::unique_ptr<headless::StagePicture>& picture,
    std::string& error) {
    try {
        picture = headless::softwarePictures()(fonts);
        return true;
    } catch (const std::runtime_error& e) {
        error = e.what();
        return false;
    }
}
}

// The entry points have the types the program looks them up by.
static_assert(std::is_same_v<decltype(escape_room_run_window), app::sdl_part::RunWindow>);
static_assert(std::is_same_v<decltype(escape_room_probe_gl), app::sdl_part::ProbeGl>);
static_assert(
    std::is_same_v<decltype(escape_room_make_stage_picture), app::sdl_part::MakeStagePicture>);
