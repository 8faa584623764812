// The strip that fills the camera notch along the top of a long portrait screen, kept across scene
// loads with its root. It lays itself out when it starts and again on each "UpdateHeight" ad event
// while enabled: on a long portrait screen it shows (alpha 1) stretched along the top edge, its
// picture `BGImg` 64 units tall above its own `lineHeight`; elsewhere it hides and its picture is 0
// tall. With `isVertical` false it only shows on a long screen and hides on others.
//
// One strip is kept for the whole run: a strip that starts while an earlier kept one lives (the
// next scene's copy) switches its own object off, so kept roots and listeners do not pile up.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

struct MyADEvent;

class BangScreenView : public engine::Behaviour {
    ENGINE_COMPONENT(BangScreenView, engine::Behaviour)
public:
    BangScreenView() = default;
    BangScreenView(const BangScreenView&) = default;

    engine::Ref<engine::RectTransform> BGImg;  // the notch filler picture
    bool isVertical = true;
    int lineHeight = 0;  // the strip's own height in canvas units

    // The strip kept across scene loads (empty until one starts, and once it is gone).
    static inline engine::Ref<BangScreenView> kept;

    // Portrait layout: the notch N is 64 on a long portrait screen taller than wide, else 0; alpha
    // 1 with a notch, else 0; the strip stretched along the top at y = (-lineHeight) / 2 - N (the
    // halving on integers), `BGImg` N tall at y = lineHeight / 2 + N / 2.
    void UpdateHeight();
    // The landscape counterpart along the left edge (x instead of y, width instead of height;
    // anchors unchanged); nothing here calls it.
    void UpdateWidth();
    bool IsBangScreen() const;

    void OnADEvent(const MyADEvent& event);

    static void Reflect(engine::TypeBuilder<BangScreenView>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
