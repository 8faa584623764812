// A line between two points: each frame the line gets the positions of tran1 and tran2 (z 0).
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class LineRenderer;
}

class MyLine : public engine::Behaviour {
    ENGINE_COMPONENT(MyLine, engine::Behaviour)
public:
    MyLine() = default;
    MyLine(const MyLine&) = default;

    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::Transform> tran1;
    engine::Ref<engine::Transform> tran2;

    // Deactivates the line's object.
    void Stop();

    static void Reflect(engine::TypeBuilder<MyLine>& t);

protected:
    void Update() override;
};
