// A raw image: a whole texture (or the part given by uvRect, in 0..1 texture coordinates) tinted by
// the colour; without a texture it draws the plain colour.
#pragma once

#include <memory>

#include "engine/io/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
    ENGINE_COMPONENT(RawImage, Graphic)
public:
    RawImage() = default;
    RawImage(const RawImage&) = default;

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture2D> t) { texture_ = std::move(t); }
    Rect uvRect() const { return uvRect_; }
    void SetUvRect(Rect r) { uvRect_ = r; }

    // Sizes the rectangle to the texture's pixel size times the uvRect's size.
    void SetNativeSize();
    // Texture pixel at a point normalised over the rectangle (through uvRect, clamped).
    Color32 Sample(float u, float v) const;

    void Paint(UIPaintContext& ctx, float alpha) const override;

private:
    std::shared_ptr<Texture2D> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
