// The notch part of ViewDisplayWithADBanner alone: at wake it stores its size (size delta) and
// anchored position; when it starts, on a long screen, it loses 64 of height when the screen is
// taller than wide, else 128 of width; its position stays. It does not follow the ad events.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class ViewDisplayWithADBanner2 : public engine::Behaviour {
    ENGINE_COMPONENT(ViewDisplayWithADBanner2, engine::Behaviour)
public:
    ViewDisplayWithADBanner2() = default;
    ViewDisplayWithADBanner2(const ViewDisplayWithADBanner2&) = default;

    engine::Vector2 sizeOld;
    engine::Vector2 anPosOld;
    bool changeTop = true;     // not read
    bool changeBottom = true;  // not read

    void UpdateHeight();
    bool IsBangScreen() const;

    static void Reflect(engine::TypeBuilder<ViewDisplayWithADBanner2>& t);

protected:
    void Awake() override;
    void Start() override;
};
