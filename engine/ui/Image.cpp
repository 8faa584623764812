/*
 * Decides, point by point, what an image shows and where it can be hit. Paint fits the drawn
 * rectangle to the sprite and hands Fill a callback that drops points outside the filled part or
 * the mask, then multiplies sprite colour and tint. The fill tests work in normalised coordinates
 * with v growing upwards, so radial wedges stretch with the rectangle. Hit testing takes its own
 * path through the sprite's alpha and consults neither fill nor mask.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIPaint.h"

namespace engine {

namespace {
// Angle in degrees from direction s to w, counter-clockwise, in [0, 360).
float CcwAngle(Vector2 s, Vector2 w) {
    // atan2 of cross and dot product gives a signed angle without normalising the vectors; -90
    // becomes 270 below.
    float a = std::atan2(s.x * w.y - s.y * w.x, s.x * w.x + s.y * w.y) * Mathf::Rad2Deg;
    return a < 0 ? a + 360 : a;
}
Vector2 Rotate(Vector2 v, float degrees) {
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
// Whether w lies within `sweep` degrees from s, turning clockwise or counter-clockwise.
bool InSweep(Vector2 s, Vector2 w, float sweep, bool clockwise) {
    // The centre itself has no direction, so it counts as inside any sweep.
    if (w.SqrMagnitude() == 0) return true;
    float a = CcwAngle(s, w);
    // Turns the angle round: 270 counter-clockwise is 90 clockwise. Exactly 0 stays 0, or the
    // starting edge would become 360 and drop out of every partial fill.
    if (clockwise) a = a == 0 ? 0 : 360 - a;
    return a <= sweep;
}
}  // namespace

bool Image::InFilledPart(float u, float v) const {
    if (type_ != ImageType::Filled || fillAmount_ >= 1) return true;
    // Needed for the radial methods, where a sweep of 0 would still include the starting edge.
    if (fillAmount_ <= 0) return false;
    float f = fillAmount_;
    switch (fillMethod_) {
        case FillMethod::Horizontal:
            return fillOrigin_ == 1 ? u >= 1 - f : u < f;
        case FillMethod::Vertical:
            return fillOrigin_ == 1 ? v >= 1 - f : v < f;
        case FillMethod::Radial90: {
            static const Vector2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // The double modulo keeps the index in 0..3 for negative origins too, since % keeps
            // the sign in C++: -1 gives 3.
            Vector2 c = corners[((fillOrigin_ % 4) + 4) % 4];
            Vector2 inward = (Vector2{0.5f, 0.5f} - c).Normalized();
            // The inward diagonal turned by half of the 90 degree range gives the edge where the
            // sweep starts. From the bottom-left corner, clockwise starts at the left edge
            // (straight up) and ends at the bottom edge; an amount of 0.5 stops at the diagonal.
            Vector2 start = Rotate(inward, fillClockwise_ ? 45 : -45);
            return InSweep(start, Vector2{u, v} - c, f * 90, fillClockwise_);
        }
        case FillMethod::Radial180: {
            // Centre at the middle of the origin edge: 0 bottom, 1 left, 2 top, 3 right.
            static const Vector2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            Vector2 c = centres[((fillOrigin_ % 4) + 4) % 4];
            Vector2 inward = (Vector2{0.5f, 0.5f} - c).Normalized();
            // Same idea with a half turn: from the bottom edge, clockwise starts pointing left,
            // passes the top and ends pointing right.
            Vector2 start = Rotate(inward, fillClockwise_ ? 90 : -90);
            return InSweep(start, Vector2{u, v} - c, f * 180, fillClockwise_);
        }
        case FillMethod::Radial360: {
            static const Vector2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            Vector2 start = starts[((fillOrigin_ % 4) + 4) % 4];
            return InSweep(start, Vector2{u - 0.5f, v - 0.5f}, f * 360, fillClockwise_);
        }
    }
    return true;
}

bool Image::InAlphaMask(float u, float v) const {
    const Texture2D* mask = alphaMask_.get();
    if (!mask) return true;
    if (mask->width() <= 0 || mask->height() <= 0) return false;
    // u = 1 would give the column one past the end, so the clamp brings it back to the last one.
    const int x = std::clamp(static_cast<int>(std::floor(u * static_cast<float>(mask->width()))), 0, mask->width() - 1);
    const int y = std::clamp(static_cast<int>(std::floor(v * static_cast<float>(mask->height()))), 0, mask->height() - 1);
    const uint8_t a = mask->Pixels()[static_cast<size_t>(y) * mask->width() + x].a;
    return alphaMaskFlip_ ? a >= 128 : a < 128;  // a / 255 above or below 0.5 (none is equal)
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    // Sizes are scaled to 100 pixels per unit: a sprite 200 pixels wide at 50 per unit becomes 400
    // wide. A value of 0 or less leaves the pixel size unscaled.
    float k = sprite_->pixelsPerUnit() > 0 ? 100.0f / sprite_->pixelsPerUnit() : 1.0f;
    // Joining the anchors in one point makes sizeDelta the size itself; with stretched anchors it
    // would be added to the span between them.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite_->rect().width * k, sprite_->rect().height * k});
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (alphaHitTestMinimumThreshold_ <= 0) return true;
    // Alpha never exceeds 1, so a threshold above 1 rejects every point.
    if (alphaHitTestMinimumThreshold_ > 1) return false;
    if (!sprite_ || !sprite_->texture()) return true;
    RectTransform* rt = rectTransform();
    Vector2 local;
    if (!rt || !RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    return sprite_->SampleNormalized(u, v).a / 255.0f >= alphaHitTestMinimumThreshold_;
}

void Image::Paint(UIPaintContext& ctx, float alpha) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Rect full = rt->rect();
    Rect r = full;
    if (preserveAspect_ && sprite_ && sprite_->rect().width > 0 && sprite_->rect().height > 0) {
        float aspect = sprite_->rect().width / sprite_->rect().height;
        // The rectangle is wider than the sprite: keep the height and centre the narrower width. A
        // 2:1 sprite in 300 by 100 is drawn 200 wide, moved in by 50.
        if (r.width / r.height > aspect) {
            float w = r.height * aspect;
            r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
        } else {
            float h = r.width / aspect;
            r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
        }
    }
    Color tint = color_;
    ctx.Fill(*rt, r, [&](float u, float v) -> Color {
        if (!InFilledPart(u, v)) return Color::clear();
        // u and v run over the fitted rectangle r, but the mask spans the full one, so the point
        // is converted first: with r starting 50 into a width of 300, u = 0 reads the mask at
        // about 0.17.
        if (alphaMask_ && !InAlphaMask((r.x + u * r.width - full.x) / full.width, (r.y + v * r.height - full.y) / full.height))
            return Color::clear();
        Color s = sprite_ ? sprite_->SampleNormalized(u, v).ToColor() : Color::white();
        return {s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a * alpha};
    });
}

}  // namespace engine
