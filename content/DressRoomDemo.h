// The sample "DressRoomDemo": a doll of three categories (hair painted in by a reveal, coat, shoes)
// dressed through the typed dress menus that DressUpSystemCreate adds at load from the doll's named
// hierarchy and the four registered menu templates; around it the blinking pet, the heroine in her
// look, a bubble, a conveyor belt and a wandering insect.
#pragma once

#include "engine/core/GameObject.h"

struct DressUpEvent;

namespace content {

// At the scene's start: the authoring steps (packages, menus, default dress), then the screen flow;
// the belt starts and the bubble pops at 2 s. Logs each dress event ("DressRoomDemo: ChangeType Hair",
// "DressRoomDemo: ChangeItem Hair 2") so runs can be followed.
class DressRoomDemoStart : public engine::Behaviour {
    ENGINE_COMPONENT(DressRoomDemoStart, engine::Behaviour)
public:
    void OnDressUpEvent(const DressUpEvent& e);

protected:
    void OnEnable() override;
    void OnDisable() override;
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
