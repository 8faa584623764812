// An image: a sprite (or a plain colour when there is none) tinted by the colour, drawn whole or, in
// the filled type, only the filled part. With an alpha hit-test threshold above 0, a pointer hit
// counts only where the sprite's pixel alpha reaches the threshold.
//
// An alpha mask (a texture stretched over the image's rectangle, nearest sampling) limits where the
// image is drawn: it shows where the mask pixel's alpha is below 0.5, or above 0.5 with `flip`.
// Captures draw it; pointer hits ignore it. The mask is shared, so writes into it show at once.
#pragma once

#include <memory>

#include "engine/io/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
    ENGINE_COMPONENT(Image, Graphic)
public:
    enum class ImageType { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the
    // corner 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 the edge 0 bottom,
    // 1 left, 2 top, 3 right; Radial360 the start 0 bottom, 1 right, 2 top, 3 left.

    Image() = default;
    Image(const Image&) = default;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    ImageType type() const { return type_; }
    void SetType(ImageType t) { type_ = t; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) { preserveAspect_ = v; }
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float v) { alphaHitTestMinimumThreshold_ = v; }

    const std::shared_ptr<Texture2D>& alphaMask() const { return alphaMask_; }
    bool alphaMaskFlip() const { return alphaMaskFlip_; }
    // nullptr removes the mask.
    void SetAlphaMask(std::shared_ptr<Texture2D> mask, bool flip = false) {
        alphaMask_ = std::move(mask);
        alphaMaskFlip_ = flip;
    }
    // Whether the mask lets the image show at the normalised point (0..1 over the rectangle).
    bool InAlphaMask(float u, float v) const;

    // Sizes the rectangle to the sprite's pixel size (sizeDelta, so with point anchors).
    void SetNativeSize();

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    void Paint(UIPaintContext& ctx, float alpha) const override;

    // Whether the normalised point (0..1 over the rectangle) lies in the filled part.
    bool InFilledPart(float u, float v) const;

private:
    std::shared_ptr<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float alphaHitTestMinimumThreshold_ = 0;
    std::shared_ptr<Texture2D> alphaMask_;
    bool alphaMaskFlip_ = false;
};

}  // namespace engine
