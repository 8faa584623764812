// Glyphs for screen captures: characters rasterised from a font file (FreeType, kept inside this
// file's implementation), cached per glyph and pixel size, and drawn into the character cells of the
// text size model (see Text).
//
// A character is drawn inside its cell and nowhere else: the font's line (ascent + descent) fills
// the cell's height, a glyph wider than the cell is narrowed to fit (full-width Chinese characters
// also lose some height, so they keep a readable shape), and it is centred across the cell. Its
// coverage times the colour's alpha is blended over what is below. Glyphs are rasterised at the
// size the cell has on the screen, so a scaled text looks as sharp as one of that font size.
//
// Without a usable font, and for characters the font lacks, a character is the filled box of old:
// x from 10 % to 90 % of the cell, y from 15 % to 85 % below its top.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RectTransform;
struct UIPaintContext;

// 8-bit coverage of one rasterised glyph, rows from the top.
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0;  // pixels from the pen position to the first column
    int top = 0;   // pixels from the baseline up to the first row
    std::vector<uint8_t> coverage;
};

class GlyphRaster {
public:
    GlyphRaster();
    ~GlyphRaster();
    GlyphRaster(const GlyphRaster&) = delete;
    GlyphRaster& operator=(const GlyphRaster&) = delete;

    // The font to use from now on; it is opened at the first glyph asked for. An empty name means
    // no font (boxes, quietly).
    void SetFontFile(const std::string& path);
    // Whether the font file opened. The first failure to open a given file logs one warning.
    bool Ready();

    // Ascent and descent of the font's line, in ems (both positive).
    float ascent() const;
    float descent() const;
    // The font's glyph for a character and its advance in ems; false when the font lacks it.
    bool Find(char32_t codePoint, uint32_t& glyph, float& advance);
    // The glyph rasterised at `pixelWidth` x `pixelHeight` pixels to the em (cached); nullptr when
    // it cannot be rendered.
    const GlyphBitmap* Render(uint32_t glyph, int pixelWidth, int pixelHeight);
    size_t cachedBitmaps() const;

    // Sizes are capped here; a larger glyph is drawn from a bitmap of this size, stretched.
    static constexpr int kMaxPixelSize = 512;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// The character cell: its left edge, its top edge, its width and its height, in the local space of
// the text's RectTransform.
struct CharacterCell {
    float left, top, width, height;
};

// Draws one character into its cell: its glyph when ctx has a ready font with that glyph, else the box.
void PaintCharacter(UIPaintContext& ctx, const RectTransform& rt, const CharacterCell& cell, char32_t codePoint,
                    Color colour);

// The code point starting at byte `i` of a UTF-8 text (a byte that is not a continuation byte);
// broken, overlong or surrogate sequences give U+FFFD.
char32_t CodePointAt(std::string_view s, size_t i);

}  // namespace engine
