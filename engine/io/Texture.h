// Pictures: RGBA textures with 8 bits a channel, and sprites over a rectangle of a texture.
// Pixel access is bounds-checked: a read or write outside the picture throws std::out_of_range.
// Row 0 is the bottom row (y grows upwards, as screen and UI coordinates do).
//
// A texture records the rectangle its writes changed since the last Apply (every write widens it);
// Apply hands that rectangle over and clears it, so a renderer uploads only what changed. Bulk work
// takes row access to a block, checked once for the whole block: the rows are plain pointers.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A rectangle of whole pixels: columns x .. x + width - 1, rows y .. y + height - 1.
struct TextureRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    int xMax() const { return x + width; }  // one past the last column
    int yMax() const { return y + height; }
    // The smallest rectangle holding both (an empty one adds nothing).
    TextureRect Union(const TextureRect& o) const;
    // The common part; empty (0, 0, 0, 0) when they do not meet.
    TextureRect Intersect(const TextureRect& o) const;
    bool operator==(const TextureRect& o) const = default;
};

// Unchecked row pointers into a block of a texture, made by Texture2D::Rows after one check.
template <class P>
class PixelRows {
public:
    PixelRows(P* pixels, int stride, TextureRect block) : pixels_(pixels), stride_(stride), block_(block) {}
    const TextureRect& block() const { return block_; }
    // The pixel (block().x, y) of row y, block().y <= y < block().yMax(); the row's block().width
    // pixels follow it.
    P* Row(int y) const { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_ + block_.x; }

private:
    P* pixels_;
    int stride_;
    TextureRect block_;
};

class Texture2D {
public:
    Texture2D(int width, int height, Color32 fill = {0, 0, 0, 0});

    std::string name;
    int width() const { return width_; }
    int height() const { return height_; }

    Color32 GetPixel32(int x, int y) const;
    void SetPixel32(int x, int y, Color32 c);
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Color32::From(c)); }
    // A block of pixels, row by row from (x, y); the block must lie inside the picture.
    std::vector<Color32> GetPixels32(int x, int y, int w, int h) const;
    void SetPixels32(int x, int y, int w, int h, const std::vector<Color32>& pixels);
    const std::vector<Color32>& Pixels() const { return pixels_; }
    // Every pixel, writable: the whole picture counts as changed.
    std::vector<Color32>& MutablePixels();
    // Resizes, dropping the contents; the whole picture counts as changed.
    void Reinitialize(int width, int height, Color32 fill = {0, 0, 0, 0});

    // The whole picture as a rectangle.
    TextureRect bounds() const { return {0, 0, width_, height_}; }
    // Row access to a block that must lie inside the picture (checked here, once). The writable form
    // counts the whole block as changed.
    PixelRows<Color32> Rows(TextureRect block);
    PixelRows<const Color32> Rows(TextureRect block) const;
    // Widens the changed rectangle (clipped to the picture).
    void MarkChanged(TextureRect block);
    // What changed since the last Apply (empty when nothing did). A new picture is changed all over.
    TextureRect changedRegion() const { return changed_; }

    // Uploads the changes: returns the changed rectangle, keeps it as lastApplied() and clears the
    // record. Counted, so tests can see it was called. Nothing is copied.
    TextureRect Apply();
    int applyCount() const { return applyCount_; }
    TextureRect lastApplied() const { return lastApplied_; }

private:
    void Check(int x, int y, int w, int h) const;
    void Widen(int x, int y, int w, int h);
    int width_, height_;
    std::vector<Color32> pixels_;
    int applyCount_ = 0;
    TextureRect changed_;
    TextureRect lastApplied_;
};

class Sprite {
public:
    // `rect` in texture pixels; `pivot` normalised (0.5, 0.5 is the centre).
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100.0f);
    // A plain sprite covering a new texture of one colour (placeholders, tests).
    static std::shared_ptr<Sprite> Solid(int width, int height, Color32 colour, std::string name = {});

    std::string name;
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Pixel at a position normalised over the sprite's rectangle (clamped to it).
    Color32 SampleNormalized(float u, float v) const;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
