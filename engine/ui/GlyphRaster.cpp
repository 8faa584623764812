/*
 * Rasterises font glyphs with FreeType and paints characters into cells of a RectTransform, with a
 * plain box as the fallback. PaintCharacter asks the raster for a glyph and its advance, picks a
 * pixel size that fits the cell on the screen, and fills the cell from the cached coverage bitmap.
 * The font is opened on first use, and the outcome is remembered until another path is set.
 * CodePointAt supplies code points from UTF-8 text.
 */
#include "engine/ui/GlyphRaster.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPaint.h"

namespace engine {

namespace {
// A full-width glyph narrowed to a fraction f of its width keeps f * kNarrowedHeight of its height
// (at most all of it): a Chinese character squeezed into a half-width cell stays closer to square.
constexpr float kNarrowedHeight = 1.5f;
// The cache is emptied when its bitmaps pass this many bytes (a text whose size is tweened
// makes a new size in every frame).
constexpr size_t kCacheBytes = 32u << 20;
constexpr char32_t kReplacement = 0xFFFD;

std::string FreeTypeError(FT_Error e) {
    // FreeType returns null here when it was built without its error strings, so the number is
    // shown instead.
    const char* text = FT_Error_String(e);
    return text ? text : "FreeType error " + std::to_string(e);
}
}  // namespace

// Owns the FreeType handles and both caches. The library outlives a change of font; the face,
// glyph table and bitmaps belong to one font and are dropped together by Close.
struct GlyphRaster::Impl {
    struct Glyph {
        uint32_t index = 0;  // 0: the font lacks the character
        // In em units, so it holds for every pixel size.
        float advance = 0;
    };

    std::string file;
    bool attempted = false, ready = false;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    float ascent = 0.8f, descent = 0.2f;
    int sizeW = 0, sizeH = 0;  // the face's current pixel size
    std::unordered_map<char32_t, Glyph> glyphs;
    std::unordered_map<uint64_t, GlyphBitmap> bitmaps;
    size_t bytes = 0;

    ~Impl() {
        // The face has to be released before the library that created it.
        Close();
        if (library) FT_Done_FreeType(library);
    }

    void Close() {
        if (face) FT_Done_Face(face);
        face = nullptr;
        ready = false;
        sizeW = sizeH = 0;
        glyphs.clear();
        bitmaps.clear();
        bytes = 0;
    }

    // Each branch runs only if the steps before it succeeded, and the library is initialised just
    // once. A handle is set back to null on failure so that Close and the destructor do not
    // release it.
    bool Open() {
        std::string problem;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            problem = "no such file";
        } else if (FT_Error e = library ? 0 : FT_Init_FreeType(&library)) {
            library = nullptr;
            problem = FreeTypeError(e);
        } else if (FT_Error e2 = FT_New_Face(library, file.c_str(), 0, &face)) {
            face = nullptr;
            problem = FreeTypeError(e2);
        } else if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
            problem = "not a scalable font";
            // The face did open in this case, so it has to be released.
            Close();
        }
        if (!problem.empty()) {
            Log::Warning("Screen capture: cannot use the font file \"" + file + "\" (" + problem +
                         "); texts are drawn as boxes");
            return false;
        }
        float units = static_cast<float>(face->units_per_EM);
        // FreeType's descender is normally negative, hence the sign change. With 2000 units per
        // em, an ascender of 1800 and a descender of -400 give 0.9 and 0.2.
        float a = face->ascender / units, d = -face->descender / units;
        if (a > 0 && d >= 0) ascent = a, descent = d;
        return true;
    }
};

GlyphRaster::GlyphRaster() : impl_(std::make_unique<Impl>()) {}
GlyphRaster::~GlyphRaster() = default;

void GlyphRaster::SetFontFile(const std::string& path) {
    // Setting the same path again keeps the caches and does not retry a font that failed.
    if (path == impl_->file) return;
    impl_->Close();
    impl_->file = path;
    impl_->attempted = false;
}

bool GlyphRaster::Ready() {
    if (impl_->file.empty()) return false;
    if (!impl_->attempted) {
        // Marked before the attempt, so a bad file is tried and warned about once, not for every
        // character.
        impl_->attempted = true;
        impl_->ready = impl_->Open();
    }
    return impl_->ready;
}

float GlyphRaster::ascent() const { return impl_->ascent; }
float GlyphRaster::descent() const { return impl_->descent; }
size_t GlyphRaster::cachedBitmaps() const { return impl_->bitmaps.size(); }

// Returns the glyph index and the advance in ems. Characters the font lacks are cached too, with
// index 0, so they are looked up in the font once and report false each time.
bool GlyphRaster::Find(char32_t codePoint, uint32_t& glyph, float& advance) {
    if (!Ready()) return false;
    auto it = impl_->glyphs.find(codePoint);
    if (it == impl_->glyphs.end()) {
        Impl::Glyph g;
        g.index = FT_Get_Char_Index(impl_->face, codePoint);
        FT_Fixed units = 0;
        if (g.index != 0 && FT_Get_Advance(impl_->face, g.index, FT_LOAD_NO_SCALE, &units) == 0)
            g.advance = static_cast<float>(units) / impl_->face->units_per_EM;
        it = impl_->glyphs.emplace(codePoint, g).first;
    }
    glyph = it->second.index;
    advance = it->second.advance;
    return glyph != 0;
}

// The returned bitmap belongs to the cache and may be freed by a later Render call or a change of
// font, so use it before either. Null means the glyph cannot be rendered at this size.
const GlyphBitmap* GlyphRaster::Render(uint32_t glyph, int pixelWidth, int pixelHeight) {
    if (!Ready() || pixelWidth < 1 || pixelHeight < 1 || pixelWidth > kMaxPixelSize || pixelHeight > kMaxPixelSize)
        return nullptr;
    // Glyph in the upper 32 bits, then 16 bits each for width and height. Sizes must stay below
    // 65536 for keys to be distinct.
    const uint64_t key = (static_cast<uint64_t>(glyph) << 32) | (static_cast<uint64_t>(pixelWidth) << 16) |
                         static_cast<uint64_t>(pixelHeight);
    if (auto it = impl_->bitmaps.find(key); it != impl_->bitmaps.end()) return &it->second;

    FT_Face face = impl_->face;
    if (pixelWidth != impl_->sizeW || pixelHeight != impl_->sizeH) {
        if (FT_Set_Pixel_Sizes(face, static_cast<FT_UInt>(pixelWidth), static_cast<FT_UInt>(pixelHeight)) != 0) {
            // Zero matches no valid request, so the next call sets the size again instead of
            // relying on the face's state.
            impl_->sizeW = impl_->sizeH = 0;
            return nullptr;
        }
        impl_->sizeW = pixelWidth;
        impl_->sizeH = pixelHeight;
    }
    // Embedded bitmaps are refused so that the outline is rendered at the requested size.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return nullptr;
    const FT_Bitmap& src = face->glyph->bitmap;
    // The copy below reads one byte per pixel, which only the grey format provides. An empty
    // bitmap passes, since a space has no pixels to copy.
    if (src.width > 0 && src.rows > 0 && src.pixel_mode != FT_PIXEL_MODE_GRAY) return nullptr;

    GlyphBitmap b;
    b.width = static_cast<int>(src.width);
    b.height = static_cast<int>(src.rows);
    b.left = face->glyph->bitmap_left;
    b.top = face->glyph->bitmap_top;
    // Rows are packed top to bottom without padding, so readers index with row * width.
    b.coverage.resize(static_cast<size_t>(b.width) * b.height);
    // A negative pitch means the rows are stored from the bottom up.
    const int pitch = src.pitch;
    for (int row = 0; row < b.height; ++row) {
        const unsigned char* line = pitch >= 0 ? src.buffer + static_cast<ptrdiff_t>(row) * pitch
                                               : src.buffer + static_cast<ptrdiff_t>(b.height - 1 - row) * -pitch;
        std::copy(line, line + b.width, b.coverage.begin() + static_cast<ptrdiff_t>(row) * b.width);
    }
    // Emptied before the new bitmap goes in, so the pointer returned below stays valid. Adding
    // entries does not move existing ones in an unordered_map.
    if (impl_->bytes + b.coverage.size() > kCacheBytes) {
        impl_->bitmaps.clear();
        impl_->bytes = 0;
    }
    impl_->bytes += b.coverage.size();
    return &impl_->bitmaps.emplace(key, std::move(b)).first->second;
}

namespace {
// Draws the glyph of `codePoint` clipped to its cell; false when it has to be a box instead.
bool PaintGlyph(UIPaintContext& ctx, const RectTransform& rt, const CharacterCell& cell, char32_t codePoint,
                Color colour) {
    // From here on, false asks the caller for a box, while true means the character is done, even
    // if nothing was drawn.
    GlyphRaster& raster = *ctx.glyphs;
    uint32_t glyph = 0;
    float advance = 0;
    if (!raster.Find(codePoint, glyph, advance)) return false;

    // The cell's width and height on the screen, in pixels.
    auto toScreen = [&](float x, float y) {
        return RectTransformUtility::WorldToScreenPoint(ctx.camera, rt.TransformPoint({x, y, 0}));
    };
    const Vector2 corner = toScreen(cell.left, cell.top);
    // Measured as distances between projected corners, so a rotated cell still gets its real side
    // lengths.
    const float cellW = (toScreen(cell.left + cell.width, cell.top) - corner).Magnitude();
    const float cellH = (toScreen(cell.left, cell.top - cell.height) - corner).Magnitude();
    // Written as a negated test so that NaN fails it too; cells under one pixel also become boxes.
    if (!(cellW >= 1 && cellH >= 1 && std::isfinite(cellW) && std::isfinite(cellH))) return false;

    // Pixels to the em across and down: the line fills the cell's height; a glyph wider than the
    // cell is narrowed, a much narrowed one also lowered.
    const float line = raster.ascent() + raster.descent();
    // With ascent 0.9, descent 0.3 and a cell 24 pixels high, the em is 20 pixels.
    const float em = cellH / line;
    float emW = em, emH = em;
    // For a 10 by 20 pixel cell, a line height of 1 em and an advance of 1, em is 20 and narrow is
    // 0.5. That gives emW 10 and emH 20 * 0.75 = 15.
    if (advance * em > cellW) {
        const float narrow = cellW / (advance * em);
        emW = em * narrow;
        emH = em * std::min(1.0f, narrow * kNarrowedHeight);
    }
    // Very large glyphs are rasterised smaller and stretched.
    const float shrink = std::min(1.0f, GlyphRaster::kMaxPixelSize / std::max(emW, emH));
    const GlyphBitmap* bitmap = raster.Render(glyph, std::max(1, static_cast<int>(std::lround(emW * shrink))),
                                              std::max(1, static_cast<int>(std::lround(emH * shrink))));
    if (!bitmap) return false;
    if (bitmap->width == 0 || bitmap->height == 0) return true;  // a blank glyph

    // Local units per screen pixel, and per bitmap pixel.
    const float perPxX = cell.width / cellW, perPxY = cell.height / cellH;
    // If shrink is 0.5, each bitmap pixel covers two screen pixels, which doubles the local units
    // per bitmap pixel.
    const float unitX = perPxX / shrink, unitY = perPxY / shrink;
    // The glyph's em box centred in the cell: pen position and baseline.
    const float penX = cell.left + (cellW - advance * emW) * 0.5f * perPxX;
    const float baseline = cell.top - ((cellH - line * emH) * 0.5f + raster.ascent() * emH) * perPxY;
    const float glyphLeft = penX + bitmap->left * unitX;
    const float glyphTop = baseline + bitmap->top * unitY;

    // Glyph shapes may reach beyond their advance or line height, so what is filled is the overlap
    // of bitmap and cell.
    const float x0 = std::max(glyphLeft, cell.left);
    const float x1 = std::min(glyphLeft + bitmap->width * unitX, cell.left + cell.width);
    const float y0 = std::max(glyphTop - bitmap->height * unitY, cell.top - cell.height);
    const float y1 = std::min(glyphTop, cell.top);
    if (x1 <= x0 || y1 <= y0) return true;
    const Rect clip{x0, y0, x1 - x0, y1 - y0};
    const int w = bitmap->width, h = bitmap->height;
    ctx.Fill(rt, clip, [&](float u, float v) -> Color {
        // Maps the position in the clip back to local units and then to the nearest bitmap column;
        // the clamp catches rounding at the edges. Rows count down from the top while y grows
        // upwards.
        const int col = std::clamp(static_cast<int>((clip.x + u * clip.width - glyphLeft) / unitX), 0, w - 1);
        const int row = std::clamp(static_cast<int>((glyphTop - (clip.y + v * clip.height)) / unitY), 0, h - 1);
        const uint8_t c = bitmap->coverage[static_cast<size_t>(row) * w + col];
        return {colour.r, colour.g, colour.b, colour.a * (c / 255.0f)};
    });
    return true;
}
}  // namespace

void PaintCharacter(UIPaintContext& ctx, const RectTransform& rt, const CharacterCell& cell, char32_t codePoint,
                    Color colour) {
    if (ctx.glyphs && PaintGlyph(ctx, rt, cell, codePoint, colour)) return;
    // A cell 10 wide and 20 high at left 0, top 0 gives a box from x 1 to 9 and y -17 to -3,
    // leaving a gap to its neighbours.
    Rect box{cell.left + cell.width * 0.1f, cell.top - cell.height * 0.85f, cell.width * 0.8f, cell.height * 0.7f};
    ctx.Fill(rt, box, [&](float, float) { return colour; });
}

// Decodes the UTF-8 sequence starting at byte i without advancing it. Malformed or truncated
// input, an index past the end, or one inside a sequence gives the replacement character.
char32_t CodePointAt(std::string_view s, size_t i) {
    if (i >= s.size()) return kReplacement;
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) return lead;
    int extra;
    // The smallest value that needs this many bytes, used below to reject overlong forms such as
    // C0 80.
    char32_t cp, least;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        if (i + k >= s.size()) return kReplacement;
        const unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) return kReplacement;
        // Each continuation byte adds six bits: E4 B8 AD goes 0x4, 0x138, 0x4E2D.
        cp = (cp << 6) | (c & 0x3F);
    }
    // Surrogate halves and values above 0x10FFFF are not characters, even when their bytes are
    // well formed.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
    return cp;
}

}  // namespace engine
