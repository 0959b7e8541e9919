// escape-room in the browser: the page's entry point and its test surface.
#include <emscripten/emscripten.h>

#include <exception>
#include <memory>
#include <string>

#include "app/web/web_app.hpp"
#include "app/web/web_page_js.hpp"

namespace {

void runFrame(void* app) {
    if (!static_cast<app::WebApp*>(app)->tick()) emscripten_cancel_main_loop();
}

}  // namespace

// window.escapeRoom.query(EXPR) calls this with the application published at start.
extern "C" EMSCRIPTEN_KEEPALIVE const char* er_web_query(void* app, const char* expr) {
    return static_cast<app::WebApp*>(app)->query(expr).c_str();
}

int main() {
    std::unique_ptr<app::WebApp> app;
    try {
        app = std::make_unique<app::WebApp>(app::AppPaths{});
    } catch (const std::exception& e) {
        er_page_ended((std::string("The game cannot start: ") + e.what()).c_str());
        return 1;
    }
    // The page owns the application from here for as long as it is open: the frame loop and
    // the test surface use it until the page goes.
    app::WebApp* page = app.release();
    er_page_publish(page);
    emscripten_set_main_loop_arg(&runFrame, page, 0, false);
    return 0;
}
