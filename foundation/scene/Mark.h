// Markers of places in a scene. `Mark` is drawn by the scene editor as a green wire sphere of radius
// 1 at its position and does nothing in the game; `EditorMarkPos` does nothing at all. Both are only
// found by other components and tools.
#pragma once

#include "engine/core/GameObject.h"

class Mark : public engine::Behaviour {
    ENGINE_COMPONENT(Mark, engine::Behaviour)
public:
    Mark() = default;
    Mark(const Mark&) = default;

    static constexpr float kGizmoRadius = 1.0f;
};

class EditorMarkPos : public engine::Behaviour {
    ENGINE_COMPONENT(EditorMarkPos, engine::Behaviour)
public:
    EditorMarkPos() = default;
    EditorMarkPos(const EditorMarkPos&) = default;
};
