/*
 * Opens faces through FreeType, rasterises glyphs once, and measures and draws UTF-8 text with
 * them. FontCache owns the library and a FontFiles lookup. Get keeps a Font per family, weight and
 * size, and records failures as nullptr. A Font caches each decoded character's Glyph, so returned
 * references stay valid while the Font lives. DrawText blends coverage inside a clip, and
 * DrawOutlinedText repeats it to lay a rim.
 */
#include "runtime/render/Fonts.h"

#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace runtime::render {

// The library stays null when FreeType fails to start; Get then answers nullptr to every request.
struct FontCache::Library {
    FT_Library ft = nullptr;
    Library() {
        if (FT_Init_FreeType(&ft) != 0) ft = nullptr;
    }
    ~Library() {
        if (ft) FT_Done_FreeType(ft);
    }
};

struct Font::Face {
    FT_Face face = nullptr;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Font::Font(std::unique_ptr<Face> face, int pixelSize) : face_(std::move(face)), pixelSize_(pixelSize) {
    FT_Set_Pixel_Sizes(face_->face, 0, static_cast<FT_UInt>(pixelSize));
    // FreeType rounds the scaled ascender up and the descender down, which
    // matches how the platform reports a font's height.
    const FT_Size_Metrics& m = face_->face->size->metrics;
    // Metrics are 26.6 fixed point, so adding 63 and shifting by 6 rounds up: an ascender of 900
    // (14.06 px) gives 15. The descender is negated first.
    ascent_ = static_cast<int>((m.ascender + 63) >> 6);
    descent_ = static_cast<int>((-m.descender + 63) >> 6);
}

Font::~Font() = default;

char32_t NextCharacter(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    // 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 up would begin values past U+10FFFF,
    // so they count as one byte, like ASCII and stray continuation bytes.
    const int length = lead >= 0xF5 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 1;
    // A sequence cut short by the end of the text is not decoded; its lead byte is returned alone.
    if (length > 1 && at + length <= text.size()) {
        // 0x7F >> length keeps the lead's 5, 4 or 3 payload bits: for C3 A9 that is 0x03, then
        // 0x03 << 6 | 0x29 gives U+00E9.
        char32_t c = lead & (0x7F >> length);
        bool valid = true;
        for (int i = 1; i < length; ++i) {
            valid = valid && (byte(at + i) & 0xC0) == 0x80;
            c = c << 6 | (byte(at + i) & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        const char32_t lowest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (valid && c >= lowest[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF)) {
            at += static_cast<std::size_t>(length);
            return c;
        }
    }
    ++at;
    return lead;
}

const Glyph& Font::GlyphFor(char32_t c) {
    std::optional<Glyph>* latin1 = c < glyphs_.size() ? &glyphs_[c] : nullptr;
    if (latin1 && *latin1) return **latin1;
    if (!latin1)
        if (const auto it = moreGlyphs_.find(c); it != moreGlyphs_.end()) return it->second;
    // The entry exists before loading, so a character FreeType cannot load or render stays cached
    // as an empty Glyph with no advance and is never retried.
    Glyph& out = latin1 ? latin1->emplace() : moreGlyphs_[c];
    FT_Face face = face_->face;
    const FT_UInt index = FT_Get_Char_Index(face, c);
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return out;
    const FT_GlyphSlot g = face->glyph;
    out.left = g->bitmap_left;
    out.top = g->bitmap_top;
    // The advance is rounded to the nearest pixel: 7.5 px, or 480 in 26.6, becomes (480 + 32) >> 6
    // = 8.
    out.advance = static_cast<int>((g->advance.x + 32) >> 6);
    // Other pixel modes keep position and advance but no coverage, so they move the pen and draw
    // nothing.
    if (g->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    out.width = static_cast<int>(g->bitmap.width);
    out.height = static_cast<int>(g->bitmap.rows);
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const unsigned char* row = g->bitmap.buffer + static_cast<std::ptrdiff_t>(y) * g->bitmap.pitch;
        std::copy_n(row, out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

bool Font::Has(char32_t c) const { return FT_Get_Char_Index(face_->face, c) != 0; }

int Font::TextWidth(std::string_view text) {
    int width = 0;
    for (std::size_t at = 0; at < text.size();) width += GlyphFor(NextCharacter(text, at)).advance;
    return width;
}

int Font::InkWidth(std::string_view text) {
    int pen = 0, right = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph& glyph = GlyphFor(NextCharacter(text, at));
        // Ink can reach past the last advance: advances 5 and 5, with a last glyph at left 1 and
        // width 6, give max(10, 12) = 12.
        if (glyph.width > 0) right = std::max(right, pen + glyph.left + glyph.width);
        pen += glyph.advance;
    }
    return std::max(pen, right);
}

FontCache& FontCache::Shared() {
    static FontCache cache;
    return cache;
}

FontCache::FontCache() : library_(std::make_unique<Library>()) {}
FontCache::~FontCache() {
    fonts_.clear();  // faces go before the library and the font files' lookup
}

void FontCache::LoadConfigurationInBackground() { files_.Prepare(); }

Font* FontCache::Get(std::string_view family, bool bold, int pixelSize) {
    if (!library_->ft || pixelSize <= 0) return nullptr;
    const auto key = std::make_tuple(std::string(family), bold, pixelSize);
    if (auto hit = fonts_.find(key); hit != fonts_.end()) return hit->second.get();

    std::unique_ptr<Font> font;
    if (auto file = files_.Find(family, bold)) {
        auto face = std::make_unique<Font::Face>();
        // Unscalable faces are refused because Font sets arbitrary pixel sizes; the unused Face's
        // destructor releases what FT_New_Face gave.
        if (FT_New_Face(library_->ft, file->c_str(), 0, &face->face) == 0 && FT_IS_SCALABLE(face->face)) {
            font = std::make_unique<Font>(std::move(face), pixelSize);
        }
    }
    Font* result = font.get();
    fonts_.emplace(key, std::move(font));  // a miss is remembered as nullptr
    return result;
}

Font* FontCache::Fitting(std::string_view family, bool bold, int pixelSize, std::string_view text, int width) {
    Font* font = Get(family, bold, pixelSize);
    if (!font || width <= 0) return nullptr;
    const int full = font->TextWidth(text);
    // Otherwise sizes run down from min(pixelSize - 1, pixelSize * width / full), computed in long
    // long. For size 20, text 300 wide and width 200, the first size tried is 13.
    if (full <= width) return font;
    // Text widths grow about in proportion to the size: start from the
    // proportional size and step down the little that rounding leaves over.
    for (int size = std::min(pixelSize - 1, static_cast<int>(static_cast<long long>(pixelSize) * width / full));
         size >= 1; --size) {
        font = Get(family, bold, size);
        if (font && font->TextWidth(text) <= width) return font;
    }
    return nullptr;
}

int PixelSizeFor(int points, double scale) {
    // A point is 1/72 inch, so 12 pt at scale 1 is 16 px and at scale 1.5 is 24. The result is
    // never below 1.
    return std::max(1, static_cast<int>(std::lround(points * 96.0 * scale / 72.0)));
}

void DrawText(Image& target, const Rect& clip, Font& font, int x, int baseline, std::string_view text,
              std::uint32_t argb) {
    const int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    const int x1 = std::min(clip.x + clip.width, target.width), y1 = std::min(clip.y + clip.height, target.height);
    // The colour's alpha byte is unused: coverage alone weights the blend, and every written pixel
    // is opaque.
    const std::uint32_t r = argb >> 16 & 0xFF, g = argb >> 8 & 0xFF, b = argb & 0xFF;
    int pen = x;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph& glyph = font.GlyphFor(NextCharacter(text, at));
        const int gx = pen + glyph.left, gy = baseline - glyph.top;
        pen += glyph.advance;
        const int sx0 = std::max(x0, gx), sx1 = std::min(x1, gx + glyph.width);
        const int sy0 = std::max(y0, gy), sy1 = std::min(y1, gy + glyph.height);
        for (int y = sy0; y < sy1; ++y) {
            const std::uint8_t* cov = glyph.coverage.data() + static_cast<std::size_t>(y - gy) * glyph.width;
            std::uint32_t* row = target.pixels.data() + static_cast<std::size_t>(y) * target.width;
            for (int px = sx0; px < sx1; ++px) {
                const std::uint32_t a = cov[px - gx];
                if (a == 0) continue;
                const std::uint32_t d = row[px];
                const std::uint32_t na = 255 - a;
                // Rounded blend: coverage 128 of channel 255 over 0 gives (32640 + 127) / 255 =
                // 128.
                const std::uint32_t nr = (r * a + (d >> 16 & 0xFF) * na + 127) / 255;
                const std::uint32_t ng = (g * a + (d >> 8 & 0xFF) * na + 127) / 255;
                const std::uint32_t nb = (b * a + (d & 0xFF) * na + 127) / 255;
                row[px] = 0xFF000000 | nr << 16 | ng << 8 | nb;
            }
        }
    }
}

// The test dx*dx + dy*dy <= rim*rim + rim takes all eight neighbours for rim 1 (2 <= 2) and drops
// the corners for rim 2 (8 > 6). With rim 0 only the text is drawn.
void DrawOutlinedText(Image& target, const Rect& clip, Font& font, int x, int baseline, std::string_view text,
                      std::uint32_t argb, std::uint32_t rimArgb, int rim) {
    // The rim is the text itself in the rim's colour, laid at every offset of
    // a disc of radius `rim`; the text goes over it.
    for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= rim * rim + rim)
                DrawText(target, clip, font, x + dx, baseline + dy, text, rimArgb);
    DrawText(target, clip, font, x, baseline, text, argb);
}

}  // namespace runtime::render
