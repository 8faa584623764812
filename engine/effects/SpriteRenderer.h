// A sprite renderer kept as state: the sprite shown, its tint, sorting order and flips.
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/io/Texture.h"

namespace engine {

class SpriteRenderer : public Behaviour {
    ENGINE_COMPONENT(SpriteRenderer, Behaviour)
public:
    SpriteRenderer() = default;
    // A copy shares the same Sprite object, so a change made inside that sprite shows in both
    // renderers, while SetSprite on one leaves the other alone.
    SpriteRenderer(const SpriteRenderer&) = default;

    // The reference follows later SetSprite calls; copy the pointer to keep hold of the current
    // sprite.
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }

private:
    // Null until SetSprite gives a sprite, so readers must check it.
    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white();
    int sortingOrder_ = 0;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
