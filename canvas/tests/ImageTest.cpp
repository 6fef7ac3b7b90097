/*
 * Tests Draw::Image, ImageDimensions and InkedBox against bitmap files written into a fresh
 * PictureFolder, on a 40 x 30 canvas filled with Ground. Canvas pixels, reported messages and
 * return codes are checked after each call. The tests cover colour keying, clipping at every edge,
 * header fields that change how rows are read, files that cannot be drawn, tiling through the work
 * layer, and the picture cache. The cache tests move file times an hour back so that
 * PictureCache::Keep counts the files as settled and caches them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "canvas/tests/BitmapBytes.h"
#include "canvas/tests/FigureCanvas.h"

namespace canvas {
namespace {

using testing::FigureCanvas;
using testing::FileBytes;
using testing::Pixel;
using testing::PictureFolder;
using testing::Rect;

constexpr std::int32_t White = 0xFFFFFF;
constexpr std::int32_t Ground = 0x336699;  // the scene under the pictures
constexpr std::int32_t Red = 0x0000FF;

// A red cross on white, 7 x 7: the shape trainer's kind of picture.
std::int32_t Star(std::int32_t x, std::int32_t y) { return x == 3 || y == 3 ? Red : White; }
// Every pixel different: colour from its place.
std::int32_t Gradient(std::int32_t x, std::int32_t y) { return (x << 16) | (y << 8) | 0x80; }

class ImageTest : public ::testing::Test {
protected:
    PictureFolder folder;
    FigureCanvas canvas{40, 30, Ground};

    std::int32_t Place(const std::string& file, std::int32_t x, std::int32_t y, std::int32_t mask,
                       std::int32_t w = 0, std::int32_t h = 0, std::int32_t flag = -1) {
        // The defaults (zero sizes, flag -1) draw the picture once. Image tiles only when flag is
        // 1 and both sizes are nonzero.
        return canvas.draw.Image(x, y, w, h, file, flag, mask);
    }
    // Pixels the 30 x 20 gradient picture at (x, y) should leave on the canvas.
    void ExpectGradientAt(std::int32_t x, std::int32_t y) {
        for (std::int32_t cy = 1; cy <= 30; ++cy)
            for (std::int32_t cx = 1; cx <= 40; ++cx) {
                // The picture's column 0 and row 0 land on canvas column x and row y. For example,
                // with x = 3, canvas column 3 shows picture column 0.
                const std::int32_t px = cx - x, py = cy - y;
                const bool inside = px >= 0 && px < 30 && py >= 0 && py < 20;
                ASSERT_EQ(canvas.At(cx, cy), inside ? Gradient(px, py) : Ground) << cx << ", " << cy;
            }
    }
};

TEST_F(ImageTest, ColourKeyLeavesTheSceneShowingThroughTheWhiteGround) {
    const std::string star = folder.Write("star1.bmp", testing::Bitmap24(7, 7, Star));
    EXPECT_EQ(Place(star, 10, 10, White), 0);
    std::set<Pixel> cross;
    for (const Pixel& p : Rect(10, 10, 16, 16))
        if (p.first == 13 || p.second == 13) cross.insert(p);
    EXPECT_EQ(canvas.PixelsOf(Red), cross);
    // Every white pixel was keyed out, so only the cross differs from the ground.
    EXPECT_EQ(canvas.PixelsNot(Ground), cross);
    EXPECT_TRUE(canvas.host.messages.empty());
}

TEST_F(ImageTest, WithoutColourKeyThePictureCoversItsRectangle) {
    const std::string star = folder.Write("star1.bmp", testing::Bitmap24(7, 7, Star));
    Place(star, 10, 10, -1);
    EXPECT_EQ(canvas.PixelsNot(Ground), Rect(10, 10, 16, 16));
    // Unkeyed, the 36 white pixels are drawn as well.
    EXPECT_EQ(canvas.PixelsOf(White).size(), 49u - 13u);
}

TEST_F(ImageTest, KeyComparisonIsExact) {
    const std::string file = folder.Write("near.bmp", testing::Bitmap24(2, 1, [](std::int32_t x, std::int32_t) {
        // 0xFEFFFF differs from White by one bit of one byte and must still be drawn.
        return x == 0 ? 0xFEFFFF : White;
    }));
    Place(file, 1, 1, White);
    EXPECT_EQ(canvas.At(1, 1), 0xFEFFFF);
    EXPECT_EQ(canvas.At(2, 1), Ground);
}

TEST_F(ImageTest, PictureIsCutAtEachEdge) {
    const std::string file = folder.Write("gradient.bmp", testing::Bitmap24(30, 20, Gradient));
    struct Case {
        const char* name;
        std::int32_t x, y;
    } const cases[] = {
        {"inside", 3, 4},      {"right edge: 6 columns", 40 - 5, 1}, {"top edge: 10 bottom rows", 1, -9},
        {"left edge", -4, 1},  {"bottom edge", 2, 25},               {"beyond the right", 41, 1},
        {"beyond the bottom", 1, 31}, {"far off", -100000, 2000000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.draw.Blank(Ground);
        // Gradient has no White pixel, so both masks must draw the same pixels over the same
        // place.
        for (std::int32_t mask : {-1, White}) {
            EXPECT_EQ(Place(file, c.x, c.y, mask), 0);
            ExpectGradientAt(c.x, c.y);
        }
    }
}

TEST_F(ImageTest, SizeArgumentsDoNothingWithoutTiling) {
    const std::string file = folder.Write("gradient.bmp", testing::Bitmap24(30, 20, Gradient));
    // Flag 0 means no tiling, so the 500 x 500 area is ignored and the picture is drawn once at
    // its own size.
    Place(file, 3, 4, -1, 500, 500, 0);
    ExpectGradientAt(3, 4);
}

TEST_F(ImageTest, TwentyFourBitRowsAlwaysStartAfterTheHeader) {
    FileBytes bytes = testing::Bitmap24(30, 20, Gradient);
    // Byte 10 is the BMP header's pixel-data offset. Even when it points elsewhere, 24-bit rows
    // are read from byte 54.
    testing::PutLe(bytes, 10, 1078);
    Place(folder.Write("offset.bmp", bytes), 3, 4, -1);
    ExpectGradientAt(3, 4);
}

TEST_F(ImageTest, FilesThatCannotBeDrawnAreReported) {
    struct Case {
        const char* name;
        FileBytes bytes;
        std::string report;  // after "An error occured in "
    };
    FileBytes deep = testing::Bitmap24(4, 4, Gradient);
    // Byte 28 is the bits-per-pixel field of the BMP info header, here set to 32.
    deep[28] = 32;
    FileBytes wide = testing::Bitmap24(4, 4, Gradient);
    // Byte 18 holds the width. A width of 70000 is reported as a size that cannot be drawn.
    testing::PutLe(wide, 18, 70000);
    FileBytes backwards = testing::Bitmap24(4, 4, Gradient);
    testing::PutLe(backwards, 18, static_cast<std::uint32_t>(-4));
    // Each of these faults must leave the canvas untouched, report its message and return 0.
    const std::string text = "A picture is worth a thousand words, but this is a text file.";
    const Case cases[] = {
        {"text", FileBytes(text.begin(), text.end()), "Image, error: @ is not a valid image file, or is of an unknown type"},
        {"empty", {}, "Image, error: @ is not a valid image file, or is of an unknown type"},
        {"short header", FileBytes{'B', 'M', 0, 0}, "Image, error: @ is not a valid image file, or is of an unknown type"},
        {"32 bits", deep, "Image, error: Sorry, but @ contains an unsupported number of colors."},
        {"too wide", wide, "Image, error: @ has a width or height that cannot be drawn."},
        {"negative width", backwards, "Image, error: @ has a width or height that cannot be drawn."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder.Write("picture.bmp", c.bytes);
        canvas.host.messages.clear();
        EXPECT_EQ(Place(file, 1, 1, -1), 0);
        std::string expected = "An error occured in " + c.report;
        // The report names the file by its full path in place of the @.
        expected.replace(expected.find('@'), 1, file);
        EXPECT_EQ(canvas.LastMessage(), expected);
        EXPECT_TRUE(canvas.PixelsNot(Ground).empty());
    }
}

TEST_F(ImageTest, MissingFileReturnsTheSystemsErrorCode) {
    const std::string missing = folder.PathOf("missing.bmp");
    // PictureName strips the trailing blanks, so the message names the bare path.
    EXPECT_NE(Place(missing + "   ", 1, 1, -1), 0);  // trailing blanks are not part of the name
    EXPECT_EQ(canvas.LastMessage(), "An error occured in Image() - places and image from a file in the imagecontrol, "
                                    "error: Unable to open bitmap file: " + missing +
                                        ", file may be missing or filename may be incorrect");
    // PathOf("") is the folder itself, which must not open as a picture.
    EXPECT_NE(Place(folder.PathOf(""), 1, 1, -1), 0);  // a folder is no picture
    EXPECT_TRUE(canvas.PixelsNot(Ground).empty());
}

TEST_F(ImageTest, ReadOnlyPicturesAreDrawn) {
    const std::string star = folder.Write("star1.bmp", testing::Bitmap24(7, 7, Star));
    // Load opens files read-only, so a file without write permission is still drawn.
    ASSERT_EQ(::chmod(star.c_str(), 0444), 0);
    EXPECT_EQ(Place(star, 10, 10, White), 0);
    EXPECT_EQ(canvas.PixelsOf(Red).size(), 13u);
}

TEST_F(ImageTest, TruncatedFileDrawsTheRowsItHolds) {
    FileBytes bytes = testing::Bitmap24(30, 20, Gradient);
    // A 30-pixel row takes 90 bytes plus 2 pad bytes, so the stride is 92. The file then holds 54
    // header bytes, 5 whole rows and a sixth row of 90 bytes without its pad.
    bytes.resize(54 + 92 * 5 + 90);  // five whole rows, the sixth without its pad
    const std::string file = folder.Write("short.bmp", bytes);
    EXPECT_EQ(Place(file, 1, 1, -1), 0);
    // Rows are stored bottom row first, so the rows the file holds are the picture's six bottom
    // rows. At y = 1 these are canvas rows 15 to 20.
    EXPECT_EQ(canvas.PixelsNot(Ground), Rect(1, 15, 30, 20));  // the six bottom rows
    EXPECT_EQ(canvas.At(1, 20), Gradient(0, 19));
    EXPECT_EQ(canvas.LastMessage(), "An error occured in Image, error: " + file +
                                        " is shorter than its header says, only the rows it holds were drawn.");
}

TEST_F(ImageTest, TopDownFileIsDrawnUpright) {
    // The generator is flipped so that rows read top row first come out as the plain gradient.
    FileBytes bytes = testing::Bitmap24(30, 20, [](std::int32_t x, std::int32_t y) { return Gradient(x, 19 - y); });
    // Byte 22 holds the height. A negative height marks rows stored top row first.
    testing::PutLe(bytes, 22, static_cast<std::uint32_t>(-20));
    const std::string file = folder.Write("topdown.bmp", bytes);
    Place(file, 3, 4, -1);
    ExpectGradientAt(3, 4);
    // Keyed, and cut at the top and bottom: the key's pixel keeps the ground.
    canvas.draw.Blank(Ground);
    Place(file, 3, -2, Gradient(5, 7));
    Place(file, 3, 25, Gradient(5, 7));
    for (const Pixel& p : Rect(1, 1, 40, 30)) {
        // The first copy at y = -2 shows picture rows 3 to 19 on canvas rows 1 to 17. The second
        // at y = 25 shows picture rows 0 to 5 on canvas rows 25 to 30.
        const std::int32_t px = p.first - 3, py = p.second < 20 ? p.second + 2 : p.second - 25;
        const bool inside = px >= 0 && px < 30 && py >= 0 && py < 20 && (p.second <= 17 || p.second >= 25);
        // Only the first copy shows picture pixel (5, 7), at canvas (8, 5), where the key leaves
        // the ground.
        const bool keyed = px == 5 && py == 7;
        ASSERT_EQ(canvas.At(p.first, p.second), inside && !keyed ? Gradient(px, py) : Ground) << p.first << ", " << p.second;
    }
}

TEST_F(ImageTest, EightBitFileIsDrawnThroughItsColourTable) {
    const std::vector<std::int32_t> table = {White, Red, 0x00FF00};
    const FileBytes bytes = testing::Bitmap8(5, 3, table, [](std::int32_t x, std::int32_t y) {
        return static_cast<std::uint8_t>(x == 4 ? 7 : (x + y) % 3);  // index 7 lies beyond the table
    });
    Place(folder.Write("indexed.bmp", bytes), 2, 2, White);  // the key is not consulted
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 5; ++x)
            EXPECT_EQ(canvas.At(2 + x, 2 + y), x == 4 ? 0 : table[static_cast<std::size_t>((x + y) % 3)]);
}

TEST_F(ImageTest, TilingCoversTheAreaAndKeepsTheTarget) {
    const std::string star = folder.Write("star1.bmp", testing::Bitmap24(7, 7, Star));
    // The area covers columns 3 to 16 and rows 2 to 11: two whole copies across, and one whole
    // copy plus three rows down.
    EXPECT_EQ(Place(star, 3, 2, White, 14, 10, 1), 0);
    for (const Pixel& p : Rect(1, 1, 40, 30)) {
        const bool inArea = p.first >= 3 && p.first <= 16 && p.second >= 2 && p.second <= 11;
        const bool onCross = (p.first - 3) % 7 == 3 || (p.second - 2) % 7 == 3;
        ASSERT_EQ(canvas.At(p.first, p.second), inArea && onCross ? Red : Ground) << p.first << ", " << p.second;
    }
    // Tile draws on hidden layer 255 and must return to the previous layer, with the drawing
    // target back on layer 1's buffer.
    EXPECT_EQ(canvas.draw.ActiveLayer, 1);
    EXPECT_EQ(canvas.draw.BitmapFileData, &canvas.draw.Layers[0].BitmapData);
    EXPECT_EQ(canvas.draw.LayerMode(255, ModeHidden), 1);
}

TEST_F(ImageTest, TilingAreaBeyondTheCanvas) {
    const std::string star = folder.Write("star1.bmp", testing::Bitmap24(7, 7, Star));
    // Tile returns 1 when the area starts past the canvas: x = 41 is beyond width 40 and y = 31 is
    // beyond height 30.
    EXPECT_EQ(Place(star, 41, 2, White, 10, 10, 1), 1);
    EXPECT_EQ(Place(star, 2, 31, White, 10, 10, 1), 1);
    // Negative sizes are normalised before the edge check, so the area overlaps the canvas and the
    // result is 0.
    EXPECT_EQ(Place(star, 50, 40, White, -15, -15, 1), 0);  // mirrored back onto the canvas
    EXPECT_FALSE(canvas.PixelsOf(Red).empty());
}

// Pictures installed long ago, as a program's are: the canvas keeps what it
// read of them. Their times are set back by an hour.
void Age(const std::string& file, std::filesystem::file_time_type when) {
    std::filesystem::last_write_time(file, when);
}
// An hour back is far past PictureCache's three-second settling window, so Keep caches the
// picture.
std::filesystem::file_time_type AnHourAgo() { return std::filesystem::file_time_type::clock::now() - std::chrono::hours(1); }

TEST_F(ImageTest, APictureReadBeforeIsPlacedAsTheFirstTime) {
    const std::string star = folder.Write("star1.bmp", testing::Bitmap24(7, 7, Star));
    Age(star, AnHourAgo());
    FileBytes bytes = testing::Bitmap24(30, 20, Gradient);
    bytes.resize(54 + 92 * 5 + 90);
    const std::string shortFile = folder.Write("short.bmp", bytes);
    Age(shortFile, AnHourAgo());
    // Pass 0 reads both files. Later passes take them from the cache, so they must draw the same
    // pixels and give the same report.
    for (int pass = 0; pass < 3; ++pass) {
        SCOPED_TRACE(pass);
        canvas.draw.Blank(Ground);
        canvas.host.messages.clear();
        EXPECT_EQ(Place(star, 10, 10, White), 0);
        EXPECT_EQ(Place(star, -3, 27, White), 0);  // cut on two sides
        EXPECT_EQ(Place(star, 20, 2, -1), 0);      // the same picture unkeyed
        EXPECT_EQ(Place(star, 30, 12, White, 9, 8, 1), 0);
        std::set<Pixel> red;
        for (const Pixel& p : Rect(10, 10, 16, 16))
            if (p.first == 13 || p.second == 13) red.insert(p);
        // The copy at (-3, 27) has its red column at x = 0, off the canvas. Only its red row at
        // canvas row 30 shows, in columns 1 to 3.
        for (const Pixel& p : Rect(1, 27, 3, 30))
            if (p.first == 0 || p.second == 30) red.insert(p);
        for (const Pixel& p : Rect(20, 2, 26, 8))
            if (p.first == 23 || p.second == 5) red.insert(p);
        // The tiled area is 9 x 8 at (30, 12), with copies lined up on its top-left corner.
        for (const Pixel& p : Rect(30, 12, 38, 19))
            if ((p.first - 30) % 7 == 3 || (p.second - 12) % 7 == 3) red.insert(p);
        EXPECT_EQ(canvas.PixelsOf(Red), red);
        // Only the unkeyed copy at (20, 2) leaves white pixels.
        EXPECT_EQ(canvas.PixelsOf(White).size(), 49u - 13u);
        EXPECT_TRUE(canvas.host.messages.empty());
        EXPECT_EQ(Place(shortFile, 1, 1, -1), 0);
        EXPECT_EQ(canvas.At(1, 20), Gradient(0, 19));
        // The cached reading keeps its fault, so the truncation is reported on every pass.
        EXPECT_EQ(canvas.LastMessage(), "An error occured in Image, error: " + shortFile +
                                            " is shorter than its header says, only the rows it holds were drawn.");
    }
}

// Whatever changed, the file is read again: new contents of the same size
// under the old modification time, another size, another file renamed over
// it, the same contents made unreadable.
TEST_F(ImageTest, AChangedPictureFileIsReadAgain) {
#ifdef __EMSCRIPTEN__
    // Under Node, Emscripten hands over file times in whole seconds, so a
    // file rewritten within the second keeps its stamps; the pages' own
    // pictures never change.
    GTEST_SKIP() << "file times of whole seconds";
#endif
    const FileBytes star = testing::Bitmap24(7, 7, Star);
    const FileBytes other = testing::Bitmap24(7, 7, [](std::int32_t x, std::int32_t) { return x == 0 ? Red : White; });
    const std::string file = folder.Write("star1.bmp", star);
    const auto then = AnHourAgo();
    Age(file, then);
    ASSERT_EQ(Place(file, 10, 10, White), 0);
    ASSERT_EQ(canvas.PixelsOf(Red).size(), 13u);

    // The modification time is put back below, so this change can show only in the other fields of
    // the stamp, such as the change time.
    folder.Write("star1.bmp", other);
    Age(file, then);
    canvas.draw.Blank(Ground);
    ASSERT_EQ(Place(file, 10, 10, White), 0);
    EXPECT_EQ(canvas.PixelsOf(Red), Rect(10, 10, 10, 16));

    // A picture 2 pixels wide changes the file size.
    folder.Write("star1.bmp", testing::Bitmap24(2, 7, [](std::int32_t x, std::int32_t) { return x == 1 ? Red : White; }));
    Age(file, then);
    canvas.draw.Blank(Ground);
    ASSERT_EQ(Place(file, 10, 10, White), 0);
    EXPECT_EQ(canvas.PixelsOf(Red), Rect(11, 10, 11, 16));

    const std::string replacement = folder.Write("new.bmp", star);
    Age(replacement, then);
    // The file renamed over the old name has a new inode, so Find matches no entry for it.
    std::filesystem::rename(replacement, file);
    canvas.draw.Blank(Ground);
    ASSERT_EQ(Place(file, 10, 10, White), 0);
    EXPECT_EQ(canvas.PixelsOf(Red).size(), 13u);

    if (::geteuid() != 0) {  // root reads it anyway
        // chmod changes the change time, so the cached entry no longer matches. The open is then
        // tried again and fails.
        ASSERT_EQ(::chmod(file.c_str(), 0), 0);
        canvas.draw.Blank(Ground);
        EXPECT_NE(Place(file, 10, 10, White), 0);
        EXPECT_TRUE(canvas.PixelsNot(Ground).empty());
    }
    std::filesystem::remove(file);
    canvas.draw.Blank(Ground);
    // stat now fails, so Find gives nothing and the failed open returns a nonzero code.
    EXPECT_NE(Place(file, 10, 10, White), 0);
    EXPECT_TRUE(canvas.PixelsNot(Ground).empty());
}

TEST_F(ImageTest, DimensionsOfAFile) {
    std::int32_t w = -1, h = -1;
    canvas.draw.ImageDimensions(w, h, folder.Write("gradient.bmp", testing::Bitmap24(30, 20, Gradient)));
    EXPECT_EQ(w, 30);
    EXPECT_EQ(h, 20);

    // A 5-byte file is shorter than the header. Both outputs are reset to 0 even though they held
    // 30 and 20 before.
    canvas.draw.ImageDimensions(w, h, folder.Write("text.bmp", FileBytes{'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(canvas.LastMessage(), "An error occured in Image, error: Not a BMP file");

    const std::string missing = folder.PathOf("missing.bmp");
    canvas.draw.ImageDimensions(w, h, missing);
    EXPECT_EQ(canvas.LastMessage(), "An error occured in Image() - places and image from a file in the imagecontrol, "
                                    "error: Unable to open bitmap file: " + missing +
                                        ", file may be missing or filename may be incorrect");
}

// What a picture shows on a ground of its key colour: the box around the
// rest, top-down whatever the row order, through the colour table at 8 bits.
TEST_F(ImageTest, InkedBoxIsTheBoxAroundWhatIsNotTheKeyColour) {
    struct Case {
        const char* name;
        FileBytes bytes;
        std::int32_t x, y, width, height;
    };
    const auto box = [](std::int32_t x, std::int32_t y) { return x >= 3 && x < 10 && y >= 5 && y < 7 ? Red : White; };
    FileBytes topDown = testing::Bitmap24(13, 11, [](std::int32_t x, std::int32_t y) {
        // Bitmap24 rows are written bottom row first, so the red rows are given flipped here. Read
        // top row first, they land on rows 5 and 6.
        return x >= 3 && x < 10 && y >= 11 - 7 && y < 11 - 5 ? Red : White;  // stored top row first below
    });
    testing::PutLe(topDown, 22, static_cast<std::uint32_t>(-11));
    const std::vector<std::int32_t> table = {White, Red};
    const Case cases[] = {
        {"box.bmp", testing::Bitmap24(13, 11, box), 3, 5, 7, 2},
        {"topdown.bmp", topDown, 3, 5, 7, 2},
        {"indexed.bmp", testing::Bitmap8(6, 4, table, [](std::int32_t x, std::int32_t y) { return x == 4 && y >= 1 ? 1 : 0; }), 4, 1, 1, 3},
        {"white.bmp", testing::Bitmap24(8, 8, [](std::int32_t, std::int32_t) { return White; }), 0, 0, 0, 0},
        {"text.bmp", FileBytes{'n', 'o', 't', ' ', 'a', ' ', 'b', 'm', 'p'}, 0, 0, 0, 0},
        {"empty.bmp", FileBytes{}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::int32_t x = -1, y = -1, width = -1, height = -1;
        canvas.draw.InkedBox(folder.Write(c.name, c.bytes), White, x, y, width, height);
        EXPECT_EQ((std::array{x, y, width, height}), (std::array{c.x, c.y, c.width, c.height})) << c.name;
    }
    std::int32_t x = -1, y = -1, width = -1, height = -1;
    canvas.draw.InkedBox(folder.PathOf("missing.bmp"), White, x, y, width, height);
    EXPECT_EQ((std::array{x, y, width, height}), (std::array{0, 0, 0, 0}));
    // InkedBox never calls ErrorTrap, so a missing file leaves all zeros and no message.
    EXPECT_EQ(canvas.LastMessage(), "") << "measuring reports nothing";
}

// A FIFO, a device or a folder in a picture's place is refused at once,
// never waited on.
TEST_F(ImageTest, InkedBoxOfWhatIsNoRegularFileIsNone) {
    ASSERT_EQ(::mkfifo(folder.PathOf("dino1.bmp").c_str(), 0600), 0);
    // stat follows the link, so star1.bmp is seen as /dev/zero, a character device and not a
    // regular file.
    std::filesystem::create_symlink("/dev/zero", folder.PathOf("star1.bmp"));
    std::filesystem::create_directory(folder.PathOf("rubik.bmp"));
    for (const char* name : {"dino1.bmp", "star1.bmp", "rubik.bmp"}) {
        std::int32_t x = -1, y = -1, width = -1, height = -1;
        canvas.draw.InkedBox(folder.PathOf(name), White, x, y, width, height);
        EXPECT_EQ(width, 0) << name;
    }
}

}  // namespace
}  // namespace canvas
