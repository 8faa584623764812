/*
 * Decides where a hole removes its overlay, for pointer hits and for captured pictures. Enabling
 * and disabling maintain one engine-wide list, which Cuts and UnmaskPaintGuard both walk for holes
 * naming the given graphic. Both settle each point through Contains, so hits and pictures agree on
 * the hole's shape.
 */
#include "engine/ui/Unmask.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {
// The enabled holes of the running engine, in the order they were enabled.
struct UnmaskRegistry : Service {
    std::vector<Ref<Unmask>> holes;
};

UnmaskRegistry& Registry() { return Engine::Get().GetService<UnmaskRegistry>(); }
}  // namespace

void Unmask::OnEnable() { Registry().holes.emplace_back(this); }

void Unmask::OnDisable() {
    auto& holes = Registry().holes;
    holes.erase(std::remove_if(holes.begin(), holes.end(), [this](const Ref<Unmask>& h) { return !h || h.Get() == this; }),
                holes.end());
}

bool Unmask::Contains(Vector2 screenPoint, const Camera* eventCamera) const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    if (!rt) return false;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, screenPoint, eventCamera, local)) return false;
    const Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0 || !r.Contains(local)) return false;
    const auto* image = gameObject()->GetComponent<Image>();
    // Without an enabled image that has a sprite and a texture, the whole rectangle counts as the
    // hole.
    if (!image || !image->enabled() || !image->sprite() || !image->sprite()->texture()) return true;
    // Measured from the rectangle's own corner, so its offset from the local origin drops out:
    // with r.x = -50 and width 200, local.x = 0 gives u = 0.25. The size test above keeps the
    // divisor above zero.
    const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
    return image->sprite()->SampleNormalized(u, v).a > 0;
}

bool Unmask::Cuts(const Graphic& graphic, Vector2 screenPoint, const Camera* eventCamera) {
    for (const Ref<Unmask>& h : Registry().holes) {
        const Unmask* hole = h.Get();
        if (hole && hole->overlay.Get() == &graphic && hole->isActiveAndEnabled() && hole->Contains(screenPoint, eventCamera))
            return true;
    }
    return false;
}

UnmaskPaintGuard::UnmaskPaintGuard(Texture2D& target, const Graphic& graphic, const Camera* eventCamera) : target_(target) {
    for (const Ref<Unmask>& h : Registry().holes) {
        const Unmask* hole = h.Get();
        if (!hole || hole->overlay.Get() != &graphic || !hole->isActiveAndEnabled()) continue;
        const auto* rt = dynamic_cast<const RectTransform*>(hole->transform());
        if (!rt) continue;
        // The hole's bounding box on the screen, then its pixels whose centres lie inside it.
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
        for (const Vector3& c : corners) {
            const Vector2 s = RectTransformUtility::WorldToScreenPoint(eventCamera, c);
            minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
            minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
        }
        // Clamping keeps pixel access inside the target, and a hole wholly off screen yields an
        // empty range: on a target 100 wide, corners from 120 to 150 give x0 = 120 and x1 = 99, so
        // the loop does not run.
        const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
        const int x1 = std::min(target.width() - 1, static_cast<int>(std::ceil(maxX)));
        const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
        const int y1 = std::min(target.height() - 1, static_cast<int>(std::ceil(maxY)));
        // Where holes overlap, a pixel is stored twice, but both copies predate the painting and
        // are equal, so the order of restoring does not matter.
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (hole->Contains({x + 0.5f, y + 0.5f}, eventCamera)) kept_.push_back({x, y, target.GetPixel32(x, y)});
    }
}

// The target must outlive the guard, and the graphic must finish painting before the guard's scope
// ends. Anything else drawn on the kept pixels meanwhile is undone too.
UnmaskPaintGuard::~UnmaskPaintGuard() {
    for (const Kept& k : kept_) target_.SetPixel32(k.x, k.y, k.colour);
}

}  // namespace engine
