// Pictures: RGBA textures with 8 bits a channel, and sprites over a rectangle of a texture.
// Pixel access is bounds-checked: a read or write outside the picture throws std::out_of_range.
// Row 0 is the bottom row (y grows upwards, as screen and UI coordinates do).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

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
    std::vector<Color32>& MutablePixels() { return pixels_; }
    // Resizes, dropping the contents.
    void Reinitialize(int width, int height, Color32 fill = {0, 0, 0, 0});
    // Marks the pixel changes as uploaded (counted so tests can see it was called).
    void Apply() { ++applyCount_; }
    int applyCount() const { return applyCount_; }

private:
    void Check(int x, int y, int w, int h) const;
    int width_, height_;
    std::vector<Color32> pixels_;
    int applyCount_ = 0;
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
