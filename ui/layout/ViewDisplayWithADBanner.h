// A view rectangle kept clear of the advert banner and of the notch. At wake it stores its size
// (the rectangle's size delta) and anchored position; when it starts, and on each "UpdateHeight" ad
// event while enabled, it lays itself out again from the stored values, so repeated layouts never
// add up:
//   H = the banner height plus 15 (MyADBannerManager::GetBannerWithOtherHeight, 0 without a banner)
//   and half = H / 2 on integers;
//   with `changeTop` it moves up by half and loses H of height (half without `changeBottom`); with
//   only `changeBottom` it moves down by half and loses half; with neither nothing changes at all;
//   on a long screen it then loses a further 64 of height and moves 32 down when the screen is taller
//   than wide, else it loses 128 of width.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

struct MyADEvent;

class ViewDisplayWithADBanner : public engine::Behaviour {
    ENGINE_COMPONENT(ViewDisplayWithADBanner, engine::Behaviour)
public:
    ViewDisplayWithADBanner() = default;
    ViewDisplayWithADBanner(const ViewDisplayWithADBanner&) = default;

    engine::Vector2 sizeOld;   // size delta at wake
    engine::Vector2 anPosOld;  // anchored position at wake
    bool changeTop = true;
    bool changeBottom = true;

    void UpdateHeight();
    bool IsBangScreen() const;

    void OnADEvent(const MyADEvent& event);

    static void Reflect(engine::TypeBuilder<ViewDisplayWithADBanner>& t);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
