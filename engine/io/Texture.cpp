/*
 * Holds pixels as one row-by-row array, keeps a single rectangle around what has changed, and
 * samples sprites from a part of a texture. Block and pixel access goes through Check before it
 * touches the array, and writes then pass their block to Widen. Handing out the whole array or
 * resizing marks the full picture instead. Apply moves the gathered rectangle to lastApplied_ and
 * starts an empty one. Sprites share ownership of their texture, so later writes to it show
 * through them.
 */
#include "engine/io/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

TextureRect TextureRect::Union(const TextureRect& o) const {
    // Empty rectangles are dropped first, as their 0, 0 corner would pull the result to the
    // origin. {5, 5, 2, 2} and {8, 6, 1, 3} give {5, 5, 4, 4}.
    if (o.empty()) return *this;
    if (empty()) return o;
    const int x0 = std::min(x, o.x), y0 = std::min(y, o.y);
    return {x0, y0, std::max(xMax(), o.xMax()) - x0, std::max(yMax(), o.yMax()) - y0};
}

TextureRect TextureRect::Intersect(const TextureRect& o) const {
    const int x0 = std::max(x, o.x), y0 = std::max(y, o.y);
    const int x1 = std::min(xMax(), o.xMax()), y1 = std::min(yMax(), o.yMax());
    // Rectangles that only touch along an edge have no common pixel and count as not meeting.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Texture2D::Texture2D(int width, int height, Color32 fill) { Reinitialize(width, height, fill); }

void Texture2D::Reinitialize(int width, int height, Color32 fill) {
    // Checked before any field changes, so a refused size leaves an existing picture as it was.
    if (width < 0 || height < 0) throw std::invalid_argument("texture size must not be negative");
    width_ = width;
    height_ = height;
    // The array may move here, so row pointers taken earlier must not be used afterwards.
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
    changed_ = bounds();
}

std::vector<Color32>& Texture2D::MutablePixels() {
    // Recorded when the reference is handed out, not when it is written to. Writes through a
    // reference kept past an Apply need MarkChanged. The vector's size must stay width * height.
    changed_ = bounds();
    return pixels_;
}

// Expects a block already inside the picture. The record is one bounding box: changing pixels (0,
// 0) and (9, 9) yields a 10x10 rectangle.
void Texture2D::Widen(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    if (changed_.empty()) {
        changed_ = {x, y, w, h};
        return;
    }
    changed_ = changed_.Union({x, y, w, h});
}

void Texture2D::MarkChanged(TextureRect block) {
    // Clipping first means a block outside the picture becomes empty and is ignored, where Rows
    // would throw.
    const TextureRect b = block.Intersect(bounds());
    Widen(b.x, b.y, b.width, b.height);
}

PixelRows<Color32> Texture2D::Rows(TextureRect block) {
    Check(block.x, block.y, block.width, block.height);
    // Follows Check, so a refused block is not recorded. As with MutablePixels, writes after a
    // later Apply are not noticed.
    Widen(block.x, block.y, block.width, block.height);
    return {pixels_.data(), width_, block};
}

PixelRows<const Color32> Texture2D::Rows(TextureRect block) const {
    Check(block.x, block.y, block.width, block.height);
    return {pixels_.data(), width_, block};
}

TextureRect Texture2D::Apply() {
    // Counts calls that had nothing to hand over too; lastApplied_ is then empty.
    ++applyCount_;
    lastApplied_ = changed_;
    changed_ = {};
    return lastApplied_;
}

void Texture2D::Check(int x, int y, int w, int h) const {
    // The sums are 64-bit so that a large x + w cannot wrap round and pass. In a picture 4 wide, x
    // = 3 with w = 1 passes and w = 2 throws; a block of zero width may start at x = 4.
    if (x < 0 || y < 0 || w < 0 || h < 0 || static_cast<long long>(x) + w > width_ || static_cast<long long>(y) + h > height_)
        throw std::out_of_range("pixel block (" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(w) +
                                "x" + std::to_string(h) + ") outside the " + std::to_string(width_) + "x" +
                                std::to_string(height_) + " picture");
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    Check(x, y, 1, 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    Check(x, y, 1, 1);
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
    Widen(x, y, 1, 1);
}

std::vector<Color32> Texture2D::GetPixels32(int x, int y, int w, int h) const {
    Check(x, y, w, h);
    std::vector<Color32> out;
    out.reserve(static_cast<size_t>(w) * h);
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) out.push_back(pixels_[static_cast<size_t>(y + row) * width_ + x + col]);
    return out;
}

void Texture2D::SetPixels32(int x, int y, int w, int h, const std::vector<Color32>& pixels) {
    Check(x, y, w, h);
    // Both checks come before the first write, so a failed call changes neither the pixels nor the
    // record.
    if (pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
        throw std::invalid_argument("pixel array size does not match the block");
    Widen(x, y, w, h);
    size_t i = 0;
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col) pixels_[static_cast<size_t>(y + row) * width_ + x + col] = pixels[i++];
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // The texture may be null, and `rect` is not compared with its size here; SampleNormalized and
    // drawing deal with both cases.
    s->texture_ = std::move(texture);
    s->rect_ = rect;
    s->pivot_ = pivot;
    s->pixelsPerUnit_ = pixelsPerUnit;
    if (s->texture_) s->name = s->texture_->name;
    return s;
}

std::shared_ptr<Sprite> Sprite::Solid(int width, int height, Color32 colour, std::string name) {
    auto tex = std::make_shared<Texture2D>(width, height, colour);
    tex->name = name;
    auto s = Create(tex, Rect(0, 0, static_cast<float>(width), static_cast<float>(height)));
    s->name = std::move(name);
    return s;
}

Color32 Sprite::SampleNormalized(float u, float v) const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {};
    int x = static_cast<int>(rect_.x + Mathf::Clamp01(u) * rect_.width);
    int y = static_cast<int>(rect_.y + Mathf::Clamp01(v) * rect_.height);
    // u = 1 falls one past the last column: with x = 8 and width 4 it gives 12, brought back to
    // 11.
    x = Mathf::Clamp(x, static_cast<int>(rect_.xMin()), static_cast<int>(rect_.xMax()) - 1);
    y = Mathf::Clamp(y, static_cast<int>(rect_.yMin()), static_cast<int>(rect_.yMax()) - 1);
    // The rectangle may reach outside the texture, so this second clamp keeps GetPixel32 from
    // throwing.
    x = Mathf::Clamp(x, 0, texture_->width() - 1);
    y = Mathf::Clamp(y, 0, texture_->height() - 1);
    return texture_->GetPixel32(x, y);
}

}  // namespace engine
