#pragma once

#include <string>
#include <string_view>

#include "runtime/render/Fonts.h"

namespace runtime::render {

// The text as drawn: a hyphen that stands for an operator or a sign (the
// whole text, or right before a digit) becomes the minus sign U+2212 when
// the font has one, whose bar is as long and as thick as the plus's. The
// hyphen is a third as wide and reads as a gap to a child.
std::string WithMinusSigns(Font& font, std::string_view text);
// The same, whatever a font has: the text as read aloud, where the minus
// sign is read "minus" and a hyphen "dash".
std::string WithMinusSigns(std::string_view text);

}  // namespace runtime::render
