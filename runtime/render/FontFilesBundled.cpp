// The browser page's font files: the Arial-compatible face in its two
// weights, shipped with the page in a folder of its own (or, where the
// program runs on a machine's own files, as its tests do, the machine's).
// Every family gets it, as fontconfig answers on a desktop with only this face.
#include <filesystem>

#include "runtime/render/FontFiles.h"

namespace runtime::render {

namespace {
constexpr const char* FontFolder = "/korvanda/share/fonts/";
}

struct FontFiles::Lookup {};

FontFiles::FontFiles() = default;
FontFiles::~FontFiles() = default;

void FontFiles::Prepare() {}

std::optional<std::string> FontFiles::Look(const std::string&, bool bold) {
    const std::string file = bold ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
    for (const char* folder : {FontFolder, "/usr/share/fonts/truetype/liberation2/"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder + file, ec)) return folder + file;
    }
    return std::nullopt;
}

}  // namespace runtime::render
