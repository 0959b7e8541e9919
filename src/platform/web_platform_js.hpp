// The functions of web_platform.js that the browser's platform layer calls.
#pragma once

// What the page's JavaScript calls back: a plain function with the object it belongs to.
using WebCallback = void (*)(void* self);

extern "C" {
void er_network_listen(WebCallback changed, void* self);
void er_network_unlisten(void* self);
int er_network_online();

void er_page_listen(WebCallback hidden, WebCallback shown, void* self);
void er_page_unlisten(void* self);
int er_page_hidden();

void er_storage_mount(const char* folder);
int er_storage_ready();
void er_storage_persist();

void er_open_address(const char* url);
}
