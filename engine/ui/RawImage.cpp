/*
 * Draws a texture by mapping each point of the rectangle through uvRect to the nearest pixel and
 * multiplying it by the tint.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/UIPaint.h"

namespace engine {

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !texture_) return;
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

Color32 RawImage::Sample(float u, float v) const {
    // White leaves the tint unchanged, which yields the plain colour.
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {255, 255, 255, 255};
    float tu = uvRect_.x + u * uvRect_.width, tv = uvRect_.y + v * uvRect_.height;
    // With uvRect x 0.5 and width 0.5, u = 0.5 maps to 0.75, column 48 of 64. Coordinates outside
    // the texture repeat its edge pixels instead of wrapping.
    int x = Mathf::Clamp(static_cast<int>(std::floor(tu * texture_->width())), 0, texture_->width() - 1);
    int y = Mathf::Clamp(static_cast<int>(std::floor(tv * texture_->height())), 0, texture_->height() - 1);
    return texture_->GetPixel32(x, y);
}

void RawImage::Paint(UIPaintContext& ctx, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Color tint = color_;
    ctx.Fill(*rt, rt->rect(), [&](float u, float v) -> Color {
        Color s = Sample(u, v).ToColor();
        return {s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a * alpha};
    });
}

}  // namespace engine
