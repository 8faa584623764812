/*
 * Draws pictures into an RGBA target held in memory and copies rectangles of it back out. The
 * integer-position and sprite forms of Blit turn their arguments into a source and a destination
 * rectangle and end in the one Blit that checks, clips, scales, tints and blends. Reading ends in
 * the ReadPixels that takes a destination texture; the other two forms make a texture for it.
 * Float rectangles pass through Round first, so the checks and loops work on whole pixels.
 */
#include "engine/io/RenderTexture.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The upper ends are exclusive, so a size is a plain difference. A Rect of negative size gives x1
// below x0, which empty() catches along with zero size.
struct PixelRect {
    int x0, y0, x1, y1;  // [x0, x1) x [y0, y1)
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Rounds the edges, not the size, so rectangles that share an edge still share it afterwards. With
// x 0.4 and width 1.2 the edges 0.4 and 1.6 become 0 and 2: two columns, though the width alone
// would round to 1.
PixelRect Round(const Rect& r) {
    return {Mathf::RoundToInt(r.xMin()), Mathf::RoundToInt(r.yMin()), Mathf::RoundToInt(r.xMax()),
            Mathf::RoundToInt(r.yMax())};
}

std::string Describe(const PixelRect& r) {
    std::string s = "(";
    s += std::to_string(r.x0);
    s += ", ";
    s += std::to_string(r.y0);
    s += ", ";
    s += std::to_string(r.width());
    s += 'x';
    s += std::to_string(r.height());
    s += ')';
    return s;
}

// Straight-alpha "source over" in 8-bit integers: exact for opaque and transparent sources and
// for any source over a transparent target.
inline Color32 Over(Color32 s, Color32 d) {
    // A transparent source over a transparent target keeps the target. Past these two lines sa is
    // 1 to 254, so outA is at least 255 and the divisions below never meet zero.
    if (s.a == 255 || d.a == 0) return s.a == 0 ? d : s;
    if (s.a == 0) return d;
    const uint32_t sa = s.a;
    const uint32_t dw = static_cast<uint32_t>(d.a) * (255 - sa);  // target weight, scaled by 255
    const uint32_t outA = sa * 255 + dw;                            // result alpha, scaled by 255
    auto ch = [&](uint32_t sc, uint32_t dc) {
        // Red with alpha 128 over opaque blue: dw = 255 * 127 = 32385 and outA = 65025, which
        // gives red 128, blue 127, alpha 255. Adding half of outA rounds to the nearest value; the
        // sum stays below 2^24, so 32 bits hold it.
        return static_cast<uint8_t>((sc * sa * 255 + dc * dw + outA / 2) / outA);
    };
    return {ch(s.r, d.r), ch(s.g, d.g), ch(s.b, d.b), static_cast<uint8_t>((outA + 127) / 255)};
}

// Scales by b / 255, rounded; b = 255 returns a unchanged, and Mul(128, 128) is 64.
inline uint8_t Mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

RenderTexture::RenderTexture(int width, int height, Color32 fill) : target_(width, height, fill) {}

void RenderTexture::Clear(Color32 colour) {
    auto& px = target_.MutablePixels();
    std::fill(px.begin(), px.end(), colour);
}

void RenderTexture::Blit(const Texture2D& source, int x, int y) {
    Blit(source, Rect(0, 0, static_cast<float>(source.width()), static_cast<float>(source.height())),
         Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(source.width()),
              static_cast<float>(source.height())));
}

void RenderTexture::Blit(const Texture2D& source, const Rect& sourceRect, const Rect& destRect, const Color& tint) {
    const PixelRect s = Round(sourceRect);
    // The source is refused rather than clipped, because the loop below reads it without further
    // checks. An empty source counts as an error too, while an empty destination returns silently.
    if (s.empty() || s.x0 < 0 || s.y0 < 0 || s.x1 > source.width() || s.y1 > source.height()) {
        Log::Error("Blit skipped: source rectangle " + Describe(s) + " is not inside the " +
                   std::to_string(source.width()) + "x" + std::to_string(source.height()) + " texture '" +
                   source.name + "'");
        return;
    }
    const PixelRect d = Round(destRect);
    if (d.empty()) return;
    // Only the loop bounds are clipped. The source position is still counted from d.x0 and d.y0,
    // so a picture hanging over the edge is cut, not shifted or squeezed.
    const int cx0 = std::max(d.x0, 0), cx1 = std::min(d.x1, width());
    const int cy0 = std::max(d.y0, 0), cy1 = std::min(d.y1, height());
    if (cx0 >= cx1 || cy0 >= cy1) return;

    const Color32 t = Color32::From(tint);
    const bool tinted = !(t == Color32{255, 255, 255, 255});
    const auto& src = source.Pixels();
    // Taken after the early returns, since this call marks the whole target as changed even for a
    // small drawing.
    auto& dst = target_.MutablePixels();
    const long long sw = s.width(), sh = s.height(), dw = d.width(), dh = d.height();
    const bool unscaled = sw == dw && sh == dh;
    for (int y = cy0; y < cy1; ++y) {
        // Nearest neighbour: the source pixel under the centre of the target pixel.
        const long long sy = unscaled ? s.y0 + (y - d.y0) : s.y0 + ((2LL * (y - d.y0) + 1) * sh) / (2 * dh);
        const Color32* srow = src.data() + sy * source.width();
        Color32* drow = dst.data() + static_cast<long long>(y) * width();
        for (int x = cx0; x < cx1; ++x) {
            // Two columns stretched to four read source columns 0, 0, 1, 1; four shrunk to two
            // read 1 and 3. The quotient stays below sw, so sx never leaves the source rectangle.
            const long long sx = unscaled ? s.x0 + (x - d.x0) : s.x0 + ((2LL * (x - d.x0) + 1) * sw) / (2 * dw);
            Color32 p = srow[sx];
            // The tint is applied before blending, so its alpha fades the picture into the target.
            if (tinted) p = {Mul(p.r, t.r), Mul(p.g, t.g), Mul(p.b, t.b), Mul(p.a, t.a)};
            drow[x] = Over(p, drow[x]);
        }
    }
}

void RenderTexture::Blit(const Sprite& sprite, int x, int y) {
    const Rect r = sprite.rect();
    Blit(sprite, Rect(static_cast<float>(x), static_cast<float>(y), r.width, r.height));
}

void RenderTexture::Blit(const Sprite& sprite, const Rect& destRect, const Color& tint) {
    if (!sprite.texture()) {
        Log::Error("Blit skipped: sprite '" + sprite.name + "' has no texture");
        return;
    }
    Blit(*sprite.texture(), sprite.rect(), destRect, tint);
}

long long RenderTexture::ReadPixels(const Rect& source, Texture2D& dest, int destX, int destY) const {
    const PixelRect s = Round(source);
    if (s.empty()) return 0;
    // Cut the rectangle to what lies inside this target and, once placed, inside `dest`.
    int x0 = std::max(s.x0, 0), y0 = std::max(s.y0, 0);
    int x1 = std::min(s.x1, width()), y1 = std::min(s.y1, height());
    // Column x lands at x - s.x0 + destX in `dest`, which must be 0 or more. With s.x0 = 10 and
    // destX = -3 reading starts at column 13. The upper limits below follow in the same way.
    x0 = std::max(x0, s.x0 - destX);
    y0 = std::max(y0, s.y0 - destY);
    x1 = std::min(x1, s.x0 - destX + dest.width());
    y1 = std::min(y1, s.y0 - destY + dest.height());
    // Both differences are tested first: two negative ones would multiply to a positive count.
    const long long copied = (x1 > x0 && y1 > y0) ? static_cast<long long>(x1 - x0) * (y1 - y0) : 0;
    if (copied != static_cast<long long>(s.width()) * s.height())
        Log::Warning("ReadPixels: rectangle " + Describe(s) + " at (" + std::to_string(destX) + ", " +
                     std::to_string(destY) + ") reaches outside the " + std::to_string(width()) + "x" +
                     std::to_string(height()) + " target or the " + std::to_string(dest.width()) + "x" +
                     std::to_string(dest.height()) + " texture; only the part inside is read");
    // Leaves before MutablePixels, so a texture that receives nothing is not marked as changed.
    if (copied == 0) return 0;
    const auto& src = target_.Pixels();
    auto& dst = dest.MutablePixels();
    const int rowLength = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        const Color32* from = src.data() + static_cast<long long>(y) * width() + x0;
        Color32* to = dst.data() + static_cast<long long>(y - s.y0 + destY) * dest.width() + (x0 - s.x0 + destX);
        std::copy(from, from + rowLength, to);
    }
    return copied;
}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels(const Rect& source) const {
    const PixelRect s = Round(source);
    // A negative size would make the constructor throw, hence the clamp to 0. The texture keeps
    // the full size asked for; parts outside the target stay transparent.
    auto tex = std::make_shared<Texture2D>(std::max(s.width(), 0), std::max(s.height(), 0));
    ReadPixels(source, *tex, 0, 0);
    return tex;
}

std::shared_ptr<Texture2D> RenderTexture::ReadPixels() const {
    return ReadPixels(Rect(0, 0, static_cast<float>(width()), static_cast<float>(height())));
}

}  // namespace engine
