// Where the building starts: its collider becomes a trigger at start and it keeps the objects that
// overlap it.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/TriggerHandler2D.h"

class PuzzleStartArea : public engine::Behaviour, public engine::ITriggerHandler2D {
    ENGINE_COMPONENT(PuzzleStartArea, engine::Behaviour)
public:
    PuzzleStartArea() = default;
    PuzzleStartArea(const PuzzleStartArea&) = default;

    std::vector<engine::Ref<engine::GameObject>> collisionGOs;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

protected:
    void Start() override;
};
