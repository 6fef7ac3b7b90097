#include "shapor/PictureBounds.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Pictures.h"
#include "runtime/RegularFile.h"

namespace shapor {

namespace {
// Scene pictures are a few kilobytes; anything far larger is not one.
constexpr std::uint64_t LargestFile = 4 << 20;
}  // namespace

std::optional<runtime::Rect> InkedBounds(std::string_view fileName) {
    // Read as the runtime reads pictures: a FIFO or a device in the
    // picture's place is refused at once instead of waiting for ever.
    std::string error;
    const auto file = runtime::RegularFile::Open(std::string(fileName), error);
    if (!file || file->Size() == 0 || file->Size() > LargestFile) return std::nullopt;
    const std::vector<std::uint8_t> bytes = file->ReadStart(static_cast<std::size_t>(file->Size()));

    const auto picture = runtime::PictureLibrary::DecodeBmp(bytes);
    if (!picture || picture->Empty()) return std::nullopt;
    int left = picture->width, top = picture->height, right = -1, bottom = -1;
    for (int y = 0; y < picture->height; ++y) {
        for (int x = 0; x < picture->width; ++x) {
            if ((picture->At(x, y) & 0xFFFFFF) == 0xFFFFFF) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return runtime::Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace shapor
