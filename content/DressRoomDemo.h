// The sample "DressRoomDemo": a doll of three categories (hair painted in by a reveal, coat, shoes)
// dressed through the typed dress menus that DressUpSystemCreate adds at load from the doll's named
// hierarchy and the four registered menu templates; around it the blinking pet, the heroine in her
// look, a bubble, a conveyor belt and a wandering insect.
#pragma once

#include "engine/core/GameObject.h"

namespace content {

// At the scene's start: the authoring steps (packages, menus, default dress), then the screen flow;
// the belt starts and the bubble pops at 2 s.
class DressRoomDemoStart : public engine::Behaviour {
    ENGINE_COMPONENT(DressRoomDemoStart, engine::Behaviour)
protected:
    void Start() override;
};

// Paints a hair piece's reveal in (or out) 0.4 s after it was reset, as a player's brush would.
class DressRoomRevealPainter : public engine::Behaviour {
    ENGINE_COMPONENT(DressRoomRevealPainter, engine::Behaviour)
public:
    static constexpr float kDelay = 0.4f;

protected:
    void Update() override;

private:
    float waited_ = 0;
};

void RegisterDressRoomDemo();

}  // namespace content
