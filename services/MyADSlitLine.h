// A strip along the banner's inner edge, with a background sized to the banner behind it. It follows
// the ad events while enabled: shown with the banner, hidden without it, laid out again when the
// height changes. On the Honor channel the strip has no height and its text is hidden.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "services/MyADEvent.h"

class MyADSlitLine : public engine::Behaviour {
    ENGINE_COMPONENT(MyADSlitLine, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> BGImg;  // optional: the banner area's background
    engine::Ref<engine::RectTransform> text;   // a text strip
    int lineHeight = 15;                       // canvas units

    // Lays the strip out for the banner as it now stands.
    void UpdateHeight();
    void ShowBanner();
    void HideBanner();

    virtual void OnADEvent(const MyADEvent& event);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};
