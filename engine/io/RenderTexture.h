// A render target: an RGBA picture of fixed size that pictures are drawn into and read back from.
//
// Coordinates are pixels with (0, 0) at the bottom-left corner, as in Texture2D. Rectangles given
// as Rect are rounded to whole pixels (each edge to the nearest integer). Drawing blends with
// straight (not premultiplied) alpha, "source over": an opaque source pixel replaces the target, a
// fully transparent one leaves it, and drawing onto a cleared (transparent) target copies the
// source exactly (but for fully transparent pixels, which stay as the target was). Parts of a drawing that fall outside the target are cut off. A source rectangle that
// does not lie inside its texture, or a missing texture, is an error: logged, nothing drawn.
#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/io/Texture.h"

namespace engine {

class RenderTexture {
public:
    RenderTexture(int width, int height, Color32 fill = {0, 0, 0, 0});

    int width() const { return target_.width(); }
    int height() const { return target_.height(); }
    // The pixels drawn so far.
    const Texture2D& texture() const { return target_; }

    void Clear(Color32 colour = {0, 0, 0, 0});

    // The whole texture, unscaled, with its bottom-left corner at (x, y).
    void Blit(const Texture2D& source, int x, int y);
    // The source rectangle of the texture, stretched or shrunk by nearest neighbour to fill the
    // destination rectangle, each pixel multiplied by `tint` (colour and alpha; white leaves it).
    void Blit(const Texture2D& source, const Rect& sourceRect, const Rect& destRect,
              const Color& tint = Color::white());
    // A sprite's rectangle of its texture, unscaled, with the rectangle's bottom-left corner at (x, y).
    void Blit(const Sprite& sprite, int x, int y);
    // A sprite's rectangle scaled into the destination rectangle.
    void Blit(const Sprite& sprite, const Rect& destRect, const Color& tint = Color::white());

    // Copies the source rectangle of this target into `dest` with its bottom-left corner at
    // (destX, destY), replacing those pixels (no blending). What falls outside this target or
    // outside `dest` is left out, with a warning. Returns the number of pixels copied.
    long long ReadPixels(const Rect& source, Texture2D& dest, int destX, int destY) const;
    // A new texture holding the source rectangle (the whole target when none is given).
    std::shared_ptr<Texture2D> ReadPixels(const Rect& source) const;
    std::shared_ptr<Texture2D> ReadPixels() const;

private:
    Texture2D target_;
};

}  // namespace engine
