#include "runtime/render/WrappedText.h"

#include <algorithm>
#include <sstream>

namespace runtime::render {

std::vector<std::string> WrapWords(Font& font, std::string_view text, int width) {
    std::vector<std::string> lines;
    std::istringstream words{std::string(text)};
    std::string word, line;
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + ' ' + word;
        if (!line.empty() && font.TextWidth(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

namespace {
bool Fits(Font& font, const std::vector<std::string>& lines, int width, int height) {
    if (static_cast<long long>(lines.size()) * font.Height() >= height) return false;  // the last row stays clear
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) { return font.InkWidth(line) < width; });
}
}  // namespace

WrappedText FitWrapped(FontCache& fonts, std::string_view family, bool bold, int pixelSize, std::string_view text,
                       int width, int height) {
    // Sizes are few (a prompt's is a few dozen pixels), so each is tried
    // from the largest down; the first that fits is the answer.
    for (int size = pixelSize; size >= 1; --size) {
        Font* font = fonts.Get(family, bold, size);
        if (!font) return {};
        std::vector<std::string> lines = WrapWords(*font, text, width);
        if (Fits(*font, lines, width, height)) return {font, std::move(lines)};
    }
    return {};
}

}  // namespace runtime::render
