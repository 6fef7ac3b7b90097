/*
 * Turns hyphens that act as signs into U+2212. A sign is either the text's only non-blank
 * character or a hyphen right before an ASCII digit. The font overload first checks that the face
 * has that glyph; the plain one replaces regardless.
 */
#include "runtime/render/MinusSign.h"

#include <cctype>

namespace runtime::render {

namespace {
constexpr char32_t MinusSign = 0x2212;
constexpr std::string_view MinusSignUtf8 = "\xE2\x88\x92";

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
}  // namespace

std::string WithMinusSigns(Font& font, std::string_view text) {
    if (text.find('-') == std::string_view::npos || !font.Has(MinusSign)) return std::string(text);
    return WithMinusSigns(text);
}

std::string WithMinusSigns(std::string_view text) {
    std::string drawn(text);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos || text.find('-') == std::string_view::npos) return drawn;
    const std::size_t last = text.find_last_not_of(' ');
    drawn.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A first equal to last means one non-blank character, so " - " becomes a minus, and "a-1"
        // does too because a digit follows.
        const bool alone = first == last && i == first;
        const bool sign = i + 1 < text.size() && IsDigit(text[i + 1]);
        if (text[i] == '-' && (alone || sign)) drawn += MinusSignUtf8;
        else drawn += text[i];
    }
    return drawn;
}

}  // namespace runtime::render
