#pragma once

#include <span>

#include "runtime/EmbeddedFile.h"

// The pictures linked into the programs: "0.bmp".."10.bmp" and "working.ico",
// abacor's abacus (library korvanda_builtin_pictures) or shapor's card of
// shapes (library shapor_builtin_pictures).
std::span<const runtime::EmbeddedFile> BuiltInPictures();
std::span<const runtime::EmbeddedFile> ShaporBuiltInPictures();
