/*
 * Reads and writes PNG pictures through libpng's simplified interface, always as BGRA bytes, so
 * each 32-bit pixel lands in place on a little-endian machine. Decoding checks the signature, then
 * weighs the rows the header states against the file length before any pixel buffer is allocated,
 * then checks the size libpng reports against the same limits. PngImage frees libpng's state on
 * every return path, and FileCloser closes a file that an early return leaves open.
 */
#include "runtime/PngFile.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <memory>
#include <png.h>

#include "runtime/pictures/Limits.h"

namespace runtime {

static_assert(std::endian::native == std::endian::little,
              "0xAARRGGBB pixels are stored as B, G, R, A bytes");

namespace {

// libpng's simplified interface keeps its state in a png_image; this frees it
// on every path out.
struct PngImage {
    png_image image{};
    PngImage() {
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
    }
    ~PngImage() { png_image_free(&image); }
    PngImage(const PngImage&) = delete;
    PngImage& operator=(const PngImage&) = delete;
};

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Deflate packs at most 1032 bytes into one, so a PNG whose rows (as its
// header states them) need more than that is damaged; refused before the
// picture is allocated.
bool RowsFitTheFile(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    // 33 bytes hold the signature and the whole IHDR chunk with its CRC: width at byte 16, height
    // at 20, bit depth at 24, colour type at 25.
    if (bytes.size() < 33) return false;
    auto be32 = [&](std::size_t at) {
        return std::uint64_t{bytes[at]} << 24 | std::uint64_t{bytes[at + 1]} << 16 |
               std::uint64_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    const std::uint64_t width = be32(16), height = be32(20), depth = bytes[24];
    if (!pictures::SizeAcceptable(static_cast<std::int64_t>(width), static_cast<std::int64_t>(height), maxPixels))
        return false;
    // Colour type 2 (RGB) has 3 samples, 4 (grey with alpha) 2, 6 (RGBA) 4; grey and palette have
    // 1.
    const std::uint64_t channels = bytes[25] == 2 ? 3 : bytes[25] == 4 ? 2 : bytes[25] == 6 ? 4 : 1;
    // Each row takes one filter byte plus its bits rounded up to bytes; for example, 100 RGBA
    // pixels at depth 8 give 1 + 400 bytes per row.
    const std::uint64_t rows = height * (1 + (width * channels * depth + 7) / 8);
    return rows <= bytes.size() * 1032 + 1024;
}

}  // namespace

bool WritePng(const Image& image, const std::string& path) {
    if (image.Empty() || image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) return false;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return false;
    PngImage png;
    png.image.width = static_cast<png_uint_32>(image.width);
    png.image.height = static_cast<png_uint_32>(image.height);
    png.image.format = PNG_FORMAT_BGRA;
    const bool written = png_image_write_to_stdio(&png.image, file.get(), 0, image.pixels.data(),
                                                  image.width * 4, nullptr) != 0;
    // Closing outside the unique_ptr lets a failed flush of buffered bytes count as a failed
    // write; release keeps FileCloser from closing the file a second time.
    const bool closed = std::fclose(file.release()) == 0;
    return written && closed;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes, std::int64_t maxPixels) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0 || !RowsFitTheFile(bytes, maxPixels))
        return std::nullopt;
    PngImage png;
    if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) return std::nullopt;
    // The size libpng read is checked as well, since that is what sizes the buffer below.
    if (!pictures::SizeAcceptable(static_cast<std::int64_t>(png.image.width),
                                  static_cast<std::int64_t>(png.image.height), maxPixels))
        return std::nullopt;
    // Asking for BGRA makes libpng convert any colour type and depth to 8-bit BGRA, with a row
    // stride of width * 4 bytes.
    png.image.format = PNG_FORMAT_BGRA;
    Image out(static_cast<int>(png.image.width), static_cast<int>(png.image.height), 0);
    if (!png_image_finish_read(&png.image, nullptr, out.pixels.data(), out.width * 4, nullptr))
        return std::nullopt;
    return out;
}

}  // namespace runtime
