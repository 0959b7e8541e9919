/*
 * Drives one game in a browser page through repeated calls to tick(). The constructor starts SDL,
 * fills the services and asks for the store's folder to be mounted; tick() waits for that folder,
 * then calls start() to make the window, renderer, drawer and host. From then on a pass feeds
 * events in, advances the runtime and draws. A non-null host_ marks a running game; after end(),
 * tick() only returns false.
 */
#include "app/web/web_app.hpp"

#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "app/web/query_surface.hpp"
#include "app/web/web_page_js.hpp"
#include "platform/data_folder.hpp"
#include "platform/sdl_application.hpp"
#include "platform/sdl_sound.hpp"
#include "platform/service_settings.hpp"
#include "platform/unsupported_extensions.hpp"
#include "platform/web_network.hpp"
#include "platform/web_storage.hpp"

namespace {

constexpr const char* kCanvas = "#canvas";

// Strips trailing slashes but keeps a lone one, so "/data//" becomes "/data" and "/" stays as it
// is; an empty string also passes through unchanged.
std::string withoutTrailingSlash(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

namespace app {

WebApp::WebApp(AppPaths paths)
    : paths_(std::move(paths)), store_(std::filesystem::path(), headless::gameStoreName()) {
    if (!sdl_.ok) throw std::runtime_error(std::string("cannot start SDL: ") + SDL_GetError());
    services_.log = std::make_unique<platform::DebugLog>();
    services_.storeFolder = withoutTrailingSlash(platform::userDataFolder(*services_.log).string());
    services_.sound = std::make_unique<platform::SdlSoundPlayer>(*services_.log);
    services_.network = std::make_unique<platform::WebNetworkInfo>();
    auto browser = std::make_unique<platform::WebBrowser>(*services_.log);
    browser_ = browser.get();
    services_.browser = std::move(browser);
    services_.app = std::make_unique<platform::SdlApplication>();
    services_.ads = std::make_unique<platform::UnsupportedAdService>();
    services_.video = std::make_unique<platform::UnsupportedRewardedVideoService>();
    services_.push = std::make_unique<platform::UnsupportedPushService>();
    services_.rating = std::make_unique<platform::UnsupportedRatingService>();
    // Replaces the probe built with an empty path: the folder is known only once the log exists
    // and userDataFolder() has answered.
    store_ = headless::StoreProbe(services_.storeFolder, headless::gameStoreName());
    platform::mountPersistentFolder(services_.storeFolder.string());
}

WebApp::~WebApp() = default;

bool WebApp::start() {
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);  // keys reach the page too
    window_.reset(SDL_CreateWindow("Escape Room", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   kStageWidth, kStageHeight, SDL_WINDOW_ALLOW_HIGHDPI));
    if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        end();
        er_page_ended(
            (std::string("This browser cannot show the game: ") + SDL_GetError()).c_str());
        return false;
    }
    try {
        drawer_ =
            std::make_unique<FrameDrawer>(renderer_.get(), paths_.fontRegular, paths_.fontBold);
        services_.settings = platform::loadServiceSettings(paths_.settingsFile());
        // host_ is set last in this block, so a failure in the fonts, settings or game leaves it
        // null.
        host_ = std::make_unique<headless::GameHost>(
            services_, game::GamePaths{paths_.content, paths_.assets});
    } catch (const std::exception& e) {
        services_.log->write(std::string("escape-room: cannot start: ") + e.what());
        end();
        er_page_ended((std::string("The game cannot start: ") + e.what()).c_str());
        return false;
    }
    services_.app->sendInvoke({});
    page_ = std::make_unique<platform::WebPageLifecycle>(*services_.app);
    // The clock has run since the constructor; restarting it keeps the wait for the folder out of
    // the first step.
    step_ = RealTimeStep();
    fitToPage();
    er_page_started();
    return true;
}

// Leaves the window, renderer and services in place. It also runs after a failed start, when page_
// and host_ are still null.
void WebApp::end() {
    ended_ = true;
    page_.reset();
    host_.reset();
}

bool WebApp::tick() {
    if (ended_) return false;
    if (!host_) {
        if (!platform::persistentFolderReady()) return true;
        if (!start()) return false;
    }
    rt::Runtime& runtime = host_->runtime();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (input_.handle(e, letterboxOf(renderer_.get()), runtime.stage())) continue;
        if (e.type == SDL_KEYDOWN) {
            services_.app->sendKey(e.key.keysym.sym == SDLK_AC_BACK ? platform::Key::Back
                                                                    : platform::Key::Other);
        }
    }
    // Quit is tested twice: a request made while events were handled skips the advance, and one
    // made during the advance is caught below before anything is drawn.
    if (!services_.app->quitRequested()) {
        fitToPage();
        runtime.advanceMs(step_.takeMs());
    }
    if (services_.app->quitRequested()) {
        end();
        er_page_ended("The game has ended. Reload the page to play again.");
        return false;
    }
    drawer_->draw(runtime);
    return true;
}

// The stage as large as the page's safe area allows with its aspect kept; the page centres it
// and fills the rest. The canvas has the device's pixels, so it stays sharp on high-density
// screens.
void WebApp::fitToPage() {
    const PageFit page{er_page_width(), er_page_height(), emscripten_get_device_pixel_ratio()};
    if (page.width == fitted_.width && page.height == fitted_.height &&
        page.pixelRatio == fitted_.pixelRatio) {
        return;
    }
    fitted_ = page;
    // The smaller ratio wins: a page 2 times the stage's width and 1.5 times its height gives 1.5.
    // Rounding down keeps the canvas within the page, and the lower limit of 1 covers a page that
    // reports no size.
    const double scale = std::min(page.width / kStageWidth, page.height / kStageHeight);
    const int width = std::max(1, static_cast<int>(std::floor(kStageWidth * scale)));
    const int height = std::max(1, static_cast<int>(std::floor(kStageHeight * scale)));
    int shownWidth = 0, shownHeight = 0;
    SDL_GetWindowSize(window_.get(), &shownWidth, &shownHeight);
    // SDL reads the pixel ratio only when the size changes.
    if (shownWidth == width && shownHeight == height) {
        // When only the ratio changed, say from 1 to 2, the size is the same as before, so the
        // window goes one unit wider and straight back to force a change.
        SDL_SetWindowSize(window_.get(), width + 1, height);
    }
    SDL_SetWindowSize(window_.get(), width, height);
    emscripten_set_element_css_size(kCanvas, width, height);
}

const std::string& WebApp::query(std::string_view expr) {
    if (!host_ && !ended_) {
        answer_ = R"({"error": "the game has not started yet"})";
    } else {
        answer_ = answerQuery(expr, headless::Probes{host_.get(), *services_.log, *services_.sound,
                                                     browser_->opened(), store_});
    }
    return answer_;
}

}  // namespace app
