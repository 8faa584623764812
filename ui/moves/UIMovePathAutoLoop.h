// Restarts the UIMovePath of its own object at every end of the path, without end: at start-up it
// points the path's finish message at its own "Restart" and starts the path.
#pragma once

#include "engine/core/GameObject.h"

class UIMovePathAutoLoop : public engine::Behaviour {
    ENGINE_COMPONENT(UIMovePathAutoLoop, engine::Behaviour)
public:
    UIMovePathAutoLoop() = default;
    UIMovePathAutoLoop(const UIMovePathAutoLoop&) = default;

    // Move of the path on this object.
    void Restart();

    static void Reflect(engine::TypeBuilder<UIMovePathAutoLoop>& t);

protected:
    void Start() override;
};
