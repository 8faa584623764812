// Drawing support for screen captures: fills a rectangle of a RectTransform onto a picture of the
// screen, pixel by pixel with nearest sampling and straight-alpha blending.
#pragma once

#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/io/Texture.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

class Camera;
class GlyphRaster;

struct UIPaintContext {
    Texture2D& target;
    const Camera* camera = nullptr;  // the camera of the canvas being drawn (nullptr: overlay)
    GlyphRaster* glyphs = nullptr;   // the font texts draw their glyphs with (nullptr: boxes)
    bool clipped = false;            // draw only pixels whose centres lie in `clip` (screen pixels)
    Rect clip{};

    // Blends `c` (straight alpha) over the pixel.
    void Blend(int x, int y, Color c) {
        if (c.a <= 0) return;
        if (clipped) {
            const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
            if (cx < clip.xMin() || cx >= clip.xMax() || cy < clip.yMin() || cy >= clip.yMax()) return;
        }
        float a = Mathf::Clamp01(c.a);
        Color d = target.GetPixel32(x, y).ToColor();
        float keep = d.a * (1 - a);
        float outA = a + keep;
        Color o{(c.r * a + d.r * keep) / outA, (c.g * a + d.g * keep) / outA, (c.b * a + d.b * keep) / outA, outA};
        target.SetPixel32(x, y, Color32::From(o));
    }

    // For each pixel whose centre lies in `local` (a rectangle in rt's local space), blends
    // shade(u, v), with u, v in [0, 1) across the rectangle.
    template <class F>
    void Fill(const RectTransform& rt, Rect local, F shade) {
        if (local.width <= 0 || local.height <= 0) return;
        auto toScreen = [&](float x, float y) {
            return RectTransformUtility::WorldToScreenPoint(camera, rt.TransformPoint({x, y, 0}));
        };
        Vector2 s0 = toScreen(local.xMin(), local.yMin());
        Vector2 ex = toScreen(local.xMax(), local.yMin()) - s0;
        Vector2 ey = toScreen(local.xMin(), local.yMax()) - s0;
        float det = ex.x * ey.y - ex.y * ey.x;
        if (std::fabs(det) < 1e-9f) return;
        float minX = std::min({s0.x, s0.x + ex.x, s0.x + ey.x, s0.x + ex.x + ey.x});
        float maxX = std::max({s0.x, s0.x + ex.x, s0.x + ey.x, s0.x + ex.x + ey.x});
        float minY = std::min({s0.y, s0.y + ex.y, s0.y + ey.y, s0.y + ex.y + ey.y});
        float maxY = std::max({s0.y, s0.y + ex.y, s0.y + ey.y, s0.y + ex.y + ey.y});
        int x0 = std::max(0, static_cast<int>(std::floor(minX)));
        int x1 = std::min(target.width() - 1, static_cast<int>(std::ceil(maxX)));
        int y0 = std::max(0, static_cast<int>(std::floor(minY)));
        int y1 = std::min(target.height() - 1, static_cast<int>(std::ceil(maxY)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                float px = x + 0.5f - s0.x, py = y + 0.5f - s0.y;
                float u = (px * ey.y - py * ey.x) / det;
                float v = (ex.x * py - ex.y * px) / det;
                if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
                Blend(x, y, shade(u, v));
            }
    }
};

}  // namespace engine
