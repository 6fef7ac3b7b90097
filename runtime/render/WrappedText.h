#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/render/Fonts.h"

namespace runtime::render {

// Words laid out in lines no wider than a box, breaking at blanks; a word
// wider than the box stands alone on its line.
std::vector<std::string> WrapWords(Font& font, std::string_view text, int width);

// A text wrapped into a box, at the size it is drawn.
struct WrappedText {
    Font* font = nullptr;  // nullptr: no font, or not even the smallest size fits
    std::vector<std::string> lines;
};

// The text wrapped at the largest size of the face up to `pixelSize` at
// which all its lines fit the box, so no line and no word is lost below
// the box's bottom or past its right edge.
WrappedText FitWrapped(FontCache& fonts, std::string_view family, bool bold, int pixelSize, std::string_view text,
                       int width, int height);

}  // namespace runtime::render
