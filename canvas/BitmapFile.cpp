// Bitmap file reading and placement.
#include "canvas/BitmapFile.h"

#include <algorithm>
#include <cstring>

namespace canvas::bitmap {

namespace {

// Assembles a 32-bit value from four bytes stored least significant first, so bytes 36 00 00 00
// give 54; the caller must make sure all four bytes lie inside the span.
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
// Takes the same bits as two's complement, so bytes F6 FF FF FF give -10; this is how a negative
// row count in the height field is recognised.
std::int32_t Signed32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::int32_t>(Le32(b, at));
}

// Field offsets of the file and info headers.
constexpr std::size_t DataOffsetField = 10;
constexpr std::size_t InfoSizeField = 14;
constexpr std::size_t WidthField = 18;
constexpr std::size_t HeightField = 22;
constexpr std::size_t DepthField = 28;  // only its low byte counts
constexpr std::size_t ColoursUsedField = 46;
constexpr std::int32_t MaxSide = 65535;

// Requiring the full 54 bytes is what makes every later read of a header field in range, since the
// furthest field read, at offset 46, ends at byte 49.
bool IsBitmap(std::span<const std::uint8_t> file) {
    return file.size() >= HeaderSize && file[0] == 'B' && file[1] == 'M';
}

// Pads the row to a multiple of four bytes: 5 pixels at 24 bits take 15 bytes and round up to 16,
// and at 8 bits take 5 bytes and round up to 8.
std::size_t RowBytes(std::int32_t width, std::uint8_t bits) {
    const std::size_t pixels = static_cast<std::size_t>(width) * (bits / 8);
    return (pixels + 3) & ~std::size_t{3};
}

// Where 8-bit pixel rows begin: the data-offset field when it points inside
// the file past the header, else straight after the colour table.
std::uint64_t IndexedDataStart(std::span<const std::uint8_t> header, std::uint64_t tableStart) {
    // A declared offset below the header, such as 0, falls back to a full 256-entry table even
    // when fewer colours are used: a 40-byte info header puts the table at 54 and the rows at
    // 1078.
    const std::uint64_t declared = Le32(header, DataOffsetField);
    return declared >= HeaderSize ? declared : tableStart + 4 * 256;
}

// The 14-byte file header plus the declared info-header size, never earlier than byte 54; an info
// size of 12 gives 26, which is raised to 54. The 64-bit sum cannot wrap for any field value.
std::uint64_t TableStart(std::span<const std::uint8_t> header) {
    return std::max<std::uint64_t>(14 + std::uint64_t{Le32(header, InfoSizeField)}, HeaderSize);
}

// Rows as the header states them; false for a size no picture can have.
bool Size(std::span<const std::uint8_t> header, std::int32_t& width, std::int32_t& height, bool& topDown) {
    width = Signed32(header, WidthField);
    const std::int32_t rows = Signed32(header, HeightField);
    topDown = rows < 0;
    // The range check comes before the negation, so a height field of INT32_MIN is rejected rather
    // than negated. A width of 0 passes.
    if (width < 0 || width > MaxSide || rows < -MaxSide || rows > MaxSide) return false;
    height = topDown ? -rows : rows;
    return true;
}

}  // namespace

// Judges only from the header, returning HeaderSize whenever the file is not a bitmap, its size is
// rejected or its depth is neither 24 nor 8.
std::size_t BytesUsed(std::span<const std::uint8_t> header) {
    if (!IsBitmap(header)) return HeaderSize;
    std::int32_t width = 0, height = 0;
    bool topDown = false;
    if (!Size(header, width, height, topDown)) return HeaderSize;
    const std::uint8_t bits = header[DepthField];
    const std::uint64_t pixels = std::uint64_t{RowBytes(width, bits)} * static_cast<std::uint64_t>(height);
    // As in Read, 24-bit rows are taken to start right after the header: width 5 and height 2 give
    // 16 x 2 = 32 pixel bytes, so 86 bytes in all.
    if (bits == 24) return static_cast<std::size_t>(HeaderSize + pixels);
    if (bits == 8) {
        const std::uint64_t table = TableStart(header);
        const std::uint64_t data = IndexedDataStart(header, table);
        // At least the whole colour table counts, even when the declared data offset puts the rows
        // before the end of the table.
        return static_cast<std::size_t>(std::max(table + 4 * 256, data + pixels));
    }
    return HeaderSize;
}

bool Dimensions(std::span<const std::uint8_t> header, std::int32_t& width, std::int32_t& height) {
    if (!IsBitmap(header)) return false;
    bool topDown = false;
    if (!Size(header, width, height, topDown)) {
        // Size may have written these before rejecting them, so both are overwritten; a width
        // field of -1 comes back as 65535.
        width = static_cast<std::int32_t>(Le32(header, WidthField) & 0xFFFF);
        height = static_cast<std::int32_t>(Le32(header, HeightField) & 0xFFFF);
    }
    return true;
}

// The checks run in the order of the Fault values and return at the first one found, so a reading
// with a fault may still carry the fields filled before that check, such as the depth.
Reading Read(std::span<const std::uint8_t> file) {
    Reading reading;
    if (!IsBitmap(file)) {
        reading.fault = Fault::NotBitmap;
        return reading;
    }
    Picture& picture = reading.picture;
    picture.bitsPerPixel = file[DepthField];
    if (picture.bitsPerPixel != 24 && picture.bitsPerPixel != 8) {
        reading.fault = Fault::UnsupportedDepth;
        return reading;
    }
    if (!Size(file, picture.width, picture.height, picture.topDown)) {
        reading.fault = Fault::BadSize;
        return reading;
    }

    // 24-bit rows always begin right after the 54 header bytes, whatever the
    // data-offset field says; 8-bit rows follow their colour table.
    std::uint64_t dataStart = HeaderSize;
    if (picture.bitsPerPixel == 8) {
        const std::uint64_t tableStart = TableStart(file);
        const std::uint32_t declared = Le32(file, ColoursUsedField);
        // A count of 0 or one above 256 means the whole table.
        const std::uint64_t colours = declared == 0 || declared > 256 ? 256 : declared;
        // The loop stops at the first entry whose three colour bytes are not all in the file; the
        // fourth byte of an entry is not needed. With 60 bytes and the table at 54, only entry 0
        // is read, and the other entries keep their zero (black) initial value.
        for (std::uint64_t i = 0; i < colours && tableStart + 4 * i + 3 <= file.size(); ++i) {
            const std::size_t at = static_cast<std::size_t>(tableStart + 4 * i);
            picture.palette[i] = {file[at], file[at + 1], file[at + 2]};
        }
        dataStart = IndexedDataStart(file, tableStart);
    }

    picture.stride = RowBytes(picture.width, picture.bitsPerPixel);
    const std::size_t pixelBytes = static_cast<std::size_t>(picture.width) * (picture.bitsPerPixel / 8);
    // A data start past the end leaves rows empty, so rowsPresent stays 0 and a picture with rows
    // is marked Truncated.
    if (dataStart <= file.size()) {
        picture.rows = file.subspan(static_cast<std::size_t>(dataStart));
        // A row counts when its pixels are there; its pad bytes may be missing.
        if (picture.height > 0 && picture.rows.size() >= pixelBytes) {
            // The first row needs only its pixel bytes, each further row a whole stride: stride
            // 16, 15 pixel bytes and 47 bytes left give 1 + 32 / 16 = 3 rows. A width of 0 gives a
            // stride of 0, and every row counts as present.
            const std::size_t whole = picture.stride == 0 ? picture.height
                                                          : 1 + (picture.rows.size() - pixelBytes) / picture.stride;
            picture.rowsPresent = static_cast<std::int32_t>(std::min<std::size_t>(whole, picture.height));
        }
    }
    // A height of 0 has no rows to lack, so it is not a fault.
    if (picture.rowsPresent < picture.height) reading.fault = Fault::Truncated;
    return reading;
}

namespace {

// Columns of the picture, and the canvas column of the first, that fall
// inside the target.
struct Columns {
    std::int32_t first = 0, count = 0, canvasX = 0;
};
// Picture column c lands on target column x + c, and the target columns run from 1 to targetWidth.
// With width 10, x = -2 and a target 5 wide, columns 3 to 7 are visible and land from column 1 on.
Columns VisibleColumns(std::int32_t width, std::int64_t x, std::int32_t targetWidth) {
    const std::int64_t first = std::max<std::int64_t>(0, 1 - x);
    const std::int64_t last = std::min<std::int64_t>(width - 1, targetWidth - x);
    if (first > last) return {};
    return {static_cast<std::int32_t>(first), static_cast<std::int32_t>(last - first + 1),
            static_cast<std::int32_t>(x + first)};
}

void CopyIndexed(std::uint8_t* to, const std::uint8_t* from, std::int32_t count,
                 const std::array<std::array<std::uint8_t, 3>, 256>& palette) {
    for (std::int32_t i = 0; i < count; ++i) std::memcpy(to + 3 * i, palette[from[i]].data(), 3);
}

// Picture row (0 = top) of a stored row, and the canvas row it goes to.
std::int32_t PictureRow(const Picture& picture, std::int32_t stored) {
    // Bottom-up files store the bottom row first: with height 4, stored row 0 is picture row 3.
    return picture.topDown ? stored : picture.height - 1 - stored;
}
const std::uint8_t* StoredRow(const Picture& picture, std::int32_t stored) {
    return picture.rows.data() + static_cast<std::size_t>(stored) * picture.stride;
}

}  // namespace

// Only stored rows present in the file are scanned, and each is mapped to its picture row, so the
// box is in top-down picture rows whichever way the file stores them. Each pixel is turned from
// its blue-green-red bytes into a value with red in the low byte before it is compared with the
// mask.
Box InkedBox(const Picture& picture, std::int32_t mask) {
    std::int32_t left = picture.width, right = -1, top = picture.height, bottom = -1;
    const auto colour = [](const std::uint8_t* bgr) {
        return static_cast<std::int32_t>(bgr[2] | bgr[1] << 8 | bgr[0] << 16);
    };
    for (std::int32_t stored = 0; stored < picture.rowsPresent; ++stored) {
        const std::uint8_t* row = StoredRow(picture, stored);
        std::int32_t first = -1, last = -1;
        for (std::int32_t x = 0; x < picture.width; ++x) {
            const std::uint8_t* bgr = picture.bitsPerPixel == 8 ? picture.palette[row[x]].data() : row + 3 * x;
            if (colour(bgr) == mask) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        const std::int32_t y = PictureRow(picture, stored);
        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    // No pixel unlike the mask leaves right at -1, and an all-zero box is returned.
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

OpaqueRuns FindOpaqueRuns(const Picture& picture, std::int32_t mask) {
    return raster::FindOpaqueRuns(picture.rows.data(), picture.stride, picture.width, picture.rowsPresent,
                                  raster::KeyColour(mask));
}

void PlaceRuns(const Picture& picture, const OpaqueRuns& runs, const raster::View& target, std::int64_t x,
               std::int64_t y) {
    const Columns columns = VisibleColumns(picture.width, x, target.Width());
    if (columns.count == 0 || target.Height() == 0) return;
    // Only rows that are both present in the file and covered by the runs are placed.
    const auto rows = static_cast<std::int32_t>(std::min<std::size_t>(static_cast<std::size_t>(picture.rowsPresent), runs.Rows()));
    // The stored rows whose canvas row y + PictureRow(stored) lies inside the target.
    std::int64_t lo = 0, hi = rows - 1;
    // A stored row s lands on canvas row y + s in a top-down picture, or y + height - 1 - s in a
    // bottom-up one, and that row must lie between 1 and the target height. With height 10, y = -3
    // and a target 5 high, a bottom-up picture gives stored rows 1 to 5, landing on canvas rows 5
    // to 1.
    if (picture.topDown) {
        lo = std::max<std::int64_t>(lo, 1 - y);
        hi = std::min<std::int64_t>(hi, target.Height() - y);
    } else {
        lo = std::max<std::int64_t>(lo, y + picture.height - 1 - target.Height());
        hi = std::min<std::int64_t>(hi, y + picture.height - 2);
    }
    // When the whole width is visible, no run needs clipping.
    const bool whole = columns.first == 0 && columns.count == picture.width;
    const std::int32_t visibleEnd = columns.first + columns.count;
    if (lo > hi) return;
    // Everything the loop reads but the pixels, in locals: the pixel stores
    // could alias any memory, so fields would be read again on every row.
    const raster::OpaqueRuns::Run* run = runs.runs.data();
    const std::uint32_t* rowStart = runs.rowStart.data();
    const std::size_t stride = picture.stride;
    // Each next stored row goes one canvas row up (down for a top-down
    // picture), which is one stored row of the target further (back).
    const std::ptrdiff_t nextRow = (picture.topDown ? -1 : 1) * static_cast<std::ptrdiff_t>(target.RowStride());
    const std::uint8_t* from = StoredRow(picture, static_cast<std::int32_t>(lo));
    std::uint8_t* to = target.Pixel(columns.canvasX, static_cast<std::int32_t>(y + PictureRow(picture, static_cast<std::int32_t>(lo))));
    for (auto stored = static_cast<std::int32_t>(lo); stored <= hi;
         ++stored, from += stride, to = stored <= hi ? to + nextRow : to) {
        // rowStart is read as one entry per row plus one more: the runs of stored row s are those
        // from rowStart[s] up to, but not including, rowStart[s + 1].
        const std::uint32_t end = rowStart[static_cast<std::size_t>(stored) + 1];
        for (std::uint32_t r = rowStart[static_cast<std::size_t>(stored)]; r < end; ++r) {
            // last is one past the run's final pixel.
            std::int32_t first = run[r].first, last = run[r].first + run[r].count;
            if (!whole) {
                first = std::max(first, columns.first);
                last = std::min(last, visibleEnd);
                if (first >= last) continue;
            }
            // The destination offset counts from the first visible column, because `to` already
            // points at canvasX. The three bytes per pixel here assume a 24-bit picture.
            raster::CopyRun(to + 3 * static_cast<std::size_t>(first - columns.first), from + 3 * static_cast<std::size_t>(first),
                            3 * static_cast<std::size_t>(last - first));
        }
    }
}

void Place(const Picture& picture, const raster::View& target, std::int64_t x, std::int64_t y,
           std::int32_t mask) {
    // A mask beyond 24 bits matches no pixel.
    const bool keyed = picture.bitsPerPixel == 24 && mask >= 0 && mask <= 0xFFFFFF;
    // When the picture is not keyed, the key is built from 0 but never used.
    const raster::KeyColour key(keyed ? mask : 0);
    const Columns columns = VisibleColumns(picture.width, x, target.Width());
    if (columns.count == 0 || target.Height() == 0) return;
    const std::size_t bytesPerPixel = picture.bitsPerPixel / 8;
    // Unlike PlaceRuns, every present row is visited, and rows that land outside rows 1 to target
    // height are skipped one by one.
    for (std::int32_t stored = 0; stored < picture.rowsPresent; ++stored) {
        const std::int64_t canvasY = y + PictureRow(picture, stored);
        if (canvasY < 1 || canvasY > target.Height()) continue;
        // The source steps by 1 or 3 bytes per pixel, depending on the depth, while the target
        // always takes 3.
        const std::uint8_t* from = StoredRow(picture, stored) + static_cast<std::size_t>(columns.first) * bytesPerPixel;
        std::uint8_t* to = target.Pixel(columns.canvasX, static_cast<std::int32_t>(canvasY));
        // At 8 bits the mask is ignored: every index is copied through the palette.
        if (picture.bitsPerPixel == 8)
            CopyIndexed(to, from, columns.count, picture.palette);
        else if (keyed)
            key.CopyUnkeyed(from, to, static_cast<std::size_t>(columns.count));
        else
            std::memcpy(to, from, 3 * static_cast<std::size_t>(columns.count));
    }
}

}  // namespace canvas::bitmap
