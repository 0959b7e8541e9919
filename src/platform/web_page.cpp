/*
 * Turns the page's hide and show callbacks into application events; active_ lets through only the
 * calls that change the state.
 */
#include "platform/web_page.hpp"

#include "platform/web_platform_js.hpp"

namespace platform {

WebPageLifecycle::WebPageLifecycle(Application& app) : app_(app) {
    er_page_listen(&WebPageLifecycle::hidden, &WebPageLifecycle::shown, this);
    if (er_page_hidden() != 0) hidden(this);
}

WebPageLifecycle::~WebPageLifecycle() {
    er_page_unlisten(this);
}

void WebPageLifecycle::hidden(void* self) {
    auto* page = static_cast<WebPageLifecycle*>(self);
    if (!page->active_) return;
    // Set before sending, so a callback that comes during the send finds the state already
    // changed.
    page->active_ = false;
    page->app_.sendDeactivate();
}

void WebPageLifecycle::shown(void* self) {
    auto* page = static_cast<WebPageLifecycle*>(self);
    if (page->active_) return;
    page->active_ = true;
    page->app_.sendActivate();
    page->app_.sendStageActivate();
}

}  // namespace platform
