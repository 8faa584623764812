// Moves a screen element away from the edge it sits on when the screen is long (a notch may cover
// it): when it starts, its anchored position moves by `direction`: Left x + 64, Right x - 64,
// Up y - 25, Down y + 64, Null not at all. On other screens it stays.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/tools/Point.h"

class UIMargin : public engine::Behaviour {
    ENGINE_COMPONENT(UIMargin, engine::Behaviour)
public:
    UIMargin() = default;
    UIMargin(const UIMargin&) = default;

    Direction direction = Direction::Up;

    bool IsBangScreen() const;

protected:
    void Start() override;
};
