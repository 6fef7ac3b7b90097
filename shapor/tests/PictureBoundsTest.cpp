/*
 * These tests exercise InkedBounds, which takes a picture path and yields the rectangle around its
 * non-white pixels, or an empty result when nothing shows. BoxPicture builds an uncompressed
 * 24-bit bitmap in memory. The fixture writes each byte vector into a per-process temporary folder
 * and removes that folder after each test. The cases cover an exact box, pictures that show
 * nothing or cannot be read, and paths that are not regular files.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shapor/PictureBounds.h"

namespace shapor {
namespace {

namespace fs = std::filesystem;

// A 24-bit bitmap file of w x h white pixels with one black box.
std::vector<std::uint8_t> BoxPicture(int w, int h, runtime::Rect box) {
    // Each pixel row is padded to a multiple of 4 bytes; for example, w=13 gives 39 bytes, which
    // rounds up to 40.
    const int stride = (3 * w + 3) & ~3;
    // The 54 bytes are a 14-byte file header plus a 40-byte info header, and every pixel starts
    // out white (0xFF).
    std::vector<std::uint8_t> b(54 + static_cast<std::size_t>(stride * h), 0xFF);
    // Header fields are little-endian, with the lowest byte written first.
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, static_cast<std::uint32_t>(b.size()));
    put32(6, 0);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    // A positive height means rows are stored bottom-up, which is why the pixel loop below flips
    // y.
    put32(22, static_cast<std::uint32_t>(h));
    // Two 16-bit fields are written as one word: 1 plane in the low half and 24 bits per pixel in
    // the high half.
    put32(26, 1 | 24 << 16);
    // Compression, image size, resolution and palette counts are all zero, which means
    // uncompressed data with no palette.
    for (std::size_t at = 30; at < 54; at += 4) put32(at, 0);
    // Box {3,5,7,2} in an 11-row picture blackens columns 3 to 9 of image rows 5 and 6, which are
    // stored as file rows 5 and 4.
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            for (int c = 0; c < 3; ++c) b[54 + (h - 1 - y) * stride + 3 * x + c] = 0;
    return b;
}

class PictureBoundsTest : public ::testing::Test {
protected:
    PictureBoundsTest()
        : folder_(fs::temp_directory_path() / ("shapor-bounds-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
    }
    ~PictureBoundsTest() override { fs::remove_all(folder_); }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path folder_;
};

TEST_F(PictureBoundsTest, TheBoxAroundThePixelsThatAreNotWhite) {
    const runtime::Rect box{3, 5, 7, 2};
    EXPECT_EQ(InkedBounds(Write("box.bmp", BoxPicture(13, 11, box))), box);
}

TEST_F(PictureBoundsTest, NothingThatShowsGivesNoBounds) {
    const auto good = BoxPicture(8, 8, {1, 1, 2, 2});
    // Keeping 60 bytes leaves a full header but only 6 of the pixel bytes.
    const std::vector<std::uint8_t> cut(good.begin(), good.begin() + 60);
    const std::string text = "not a picture at all";
    for (const auto& [name, bytes] :
         {std::pair{"white.bmp", BoxPicture(8, 8, {0, 0, 0, 0})}, std::pair{"cut.bmp", cut},
          std::pair{"text.bmp", std::vector<std::uint8_t>(text.begin(), text.end())},
          std::pair{"empty.bmp", std::vector<std::uint8_t>{}}}) {
        EXPECT_FALSE(InkedBounds(Write(name, bytes))) << name;
    }
    EXPECT_FALSE(InkedBounds((folder_ / "missing.bmp").string()));
}

// A FIFO, a device or a folder in a picture's place is refused at once: the
// measurement used to wait for a writer to the FIFO for ever.
TEST_F(PictureBoundsTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
    ASSERT_EQ(mkfifo((folder_ / "dino1.bmp").c_str(), 0600), 0);
    // A link to /dev/zero would otherwise yield endless zero bytes, and a directory has no bytes
    // to read at all.
    fs::create_symlink("/dev/zero", folder_ / "star1.bmp");
    fs::create_directory(folder_ / "rubik.bmp");
    for (const char* name : {"dino1.bmp", "star1.bmp", "rubik.bmp"})
        EXPECT_FALSE(InkedBounds((folder_ / name).string())) << name;
}

}  // namespace
}  // namespace shapor
