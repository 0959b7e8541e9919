// The functions of web_page.js that the web entry point calls.
#pragma once

extern "C" {
double er_page_width();
double er_page_height();
void er_page_publish(void* app);
void er_page_started();
// Shows `why` in place of the game.
void er_page_ended(const char* why);
}
