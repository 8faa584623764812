// The walking marker of a level map: path piece i holds, as its children in order, the points from
// position i to position i + 1; MoveTo walks the pieces between the current position and the target
// (backwards when the target is lower) through the move path.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

class UIMovePath;

class PathMovementItem : public engine::Behaviour {
    ENGINE_COMPONENT(PathMovementItem, engine::Behaviour)
public:
    PathMovementItem() = default;
    PathMovementItem(const PathMovementItem&) = default;

    int currentPathIndex = 0;
    std::vector<engine::Ref<engine::Transform>> pathPackArray;
    engine::Ref<UIMovePath> movePath;
    int testPosIndex = 0;

    // No move (and a line) when a piece between the two positions is missing.
    void MoveTo(int position);
    void MoveTest() { MoveTo(testPosIndex); }
    void MoveToImmediate(int) {}
    void Play() {}

    static void Reflect(engine::TypeBuilder<PathMovementItem>& t);
};
