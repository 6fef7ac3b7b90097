#pragma once

// The page's script (page.js), as the C++ side calls it. Sizes and
// positions are in device pixels of the page's canvas, which shows the
// window's frame pixel for pixel.
#include <cstdint>

extern "C" {

// Shows a canvas of the frame's size, fitted to the viewport.
void korvanda_page_open(int width, int height);
void korvanda_page_close();
// Copies the rectangle from `rgba` (the whole frame, 4 bytes a pixel, rows
// top-down) to the canvas.
void korvanda_page_show(const std::uint8_t* rgba, int frameWidth, int x, int y, int width,
                        int height);
// The viewport: width and height in device pixels, and the device pixel
// ratio times 1000.
void korvanda_page_room(std::int32_t* widthHeightRatio);
// Takes the oldest queued input into `event` (a runtime::web::PageEvent);
// 0 when none is queued.
int korvanda_page_take(std::int32_t* event);
int korvanda_page_waiting();
// Suspends the program until input is queued or `milliseconds` pass (never,
// when negative); the page goes on meanwhile.
void korvanda_page_wait(int milliseconds);
// Ends a korvanda_page_wait at once.
void korvanda_page_wake();
void korvanda_page_message(const char* caption, const char* text);
// 1 when the browser asks for more contrast.
int korvanda_page_high_contrast();

// Sound, through the page's audio. A name is a file of the data folder.
int korvanda_sound_known(const char* name);
// Decodes a file's bytes, or fetches the file beside the page first;
// `undecoded` is the line the page writes when it cannot.
void korvanda_sound_decode(const char* name, const std::uint8_t* bytes, int length, const char* undecoded);
void korvanda_sound_fetch(const char* name, const char* undecoded);
// Plays a file as soon as it is decoded; one that cannot be decoded beeps.
void korvanda_sound_play(const char* name);
}
