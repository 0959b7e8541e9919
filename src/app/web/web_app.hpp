// The game in a browser page: the store's folder loaded from IndexedDB first, then the game on
// SDL's WebGL canvas, run one pass of the frame loop per animation frame of the browser.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/app_paths.hpp"
#include "app/headless/game_host.hpp"
#include "app/headless/store_probe.hpp"
#include "app/window/frame_loop.hpp"
#include "platform/services.hpp"
#include "platform/web_browser.hpp"
#include "platform/web_page.hpp"

namespace app {

class WebApp {
  public:
    // Starts SDL and the services and mounts the store's folder; the game starts once it is
    // loaded. Throws std::runtime_error when SDL cannot start.
    explicit WebApp(AppPaths paths);
    ~WebApp();
    WebApp(const WebApp&) = delete;
    WebApp& operator=(const WebApp&) = delete;

    // One pass of the frame loop: input, real time in the game's fixed steps, one frame
    // drawn. False once the game has ended (quit or failed to start).
    bool tick();

    // The value of a scenario EXPR as {"value": V} or {"error": "why"}; the text lasts until
    // the next query.
    const std::string& query(std::string_view expr);

  private:
    bool start();
    void end();
    void fitToPage();

    AppPaths paths_;
    SdlSession sdl_;
    platform::PlatformServices services_;
    platform::WebBrowser* browser_ = nullptr;  // a view of services_.browser
    headless::StoreProbe store_;
    WindowPtr window_;
    render::RendererPtr renderer_;
    std::unique_ptr<FrameDrawer> drawer_;
    std::unique_ptr<headless::GameHost> host_;  // after the services and window: it goes first
    std::unique_ptr<platform::WebPageLifecycle> page_;
    StageInput input_;
    RealTimeStep step_;
    bool ended_ = false;
    std::string answer_;
    struct PageFit {
        double width = 0;
        double height = 0;
        double pixelRatio = 0;
    } fitted_;
};

}  // namespace app
