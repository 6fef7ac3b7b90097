// The browser page's font files: the Arial-compatible face in its two
// weights, shipped with the page in a folder of its own (or, where the
// program runs on a machine's own files, as its tests do, the machine's).
// Every family gets it, as fontconfig answers on a desktop with only this face.
#include <filesystem>

#include "runtime/render/FontFiles.h"

namespace runtime::render {

namespace {

struct FontPlace {
    const char* folder;
    const char* regular;
    const char* bold;
};
// The page's own cut-down face first, then the machine's original.
constexpr FontPlace Places[] = {
    {"/korvanda/share/fonts/", "KorvandaSans-Regular.ttf", "KorvandaSans-Bold.ttf"},
    {"/usr/share/fonts/truetype/liberation2/", "LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
};

}  // namespace

struct FontFiles::Lookup {};

FontFiles::FontFiles() = default;
FontFiles::~FontFiles() = default;

void FontFiles::Prepare() {}

std::optional<std::string> FontFiles::Look(const std::string&, bool bold) {
    for (const FontPlace& place : Places) {
        const std::string path = std::string(place.folder) + (bold ? place.bold : place.regular);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

}  // namespace runtime::render
