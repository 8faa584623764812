// The sample playroom: three plugs to wire, then a picture of four parts to paint from three pots
// with a finish button, then the report card climbing (its short script), chained by their finish
// events on a camera canvas. The scene "PlayroomDemo" logs "PlayroomDemo: <plug> connected" at each
// connection, "PlayroomDemo: wiring done", "PlayroomDemo: painting done" and "PlayroomDemo: card
// finished". On the 1920 x 1080 screen the plugs Red, Blue and Green hang at pixel y 790, x 460, 960
// and 1460; their terminals stand at y 290 in the order Blue, Green, Red. The painting opens 1.3 s
// after the last connection: its parts are squares of 220 pixels around (960, 540) (top left centred
// at 845, 655), the pots red, green and blue at y 140, x 660, 960 and 1260, the finish button at
// (1610, 140). The card starts 0.5 s after the finish.
#pragma once

#include "engine/core/GameObject.h"

class ChengJiDanCtrl;
class DianXianGame;
class YouQiTongGame;

namespace content {

// Registers the scene "PlayroomDemo" and its sound groups.
void RegisterPlayroomDemo();

// Chains the scene's three parts and logs their ends.
class PlayroomDemoFlow : public engine::Behaviour {
    ENGINE_COMPONENT(PlayroomDemoFlow, engine::Behaviour)
public:
    PlayroomDemoFlow() = default;
    PlayroomDemoFlow(const PlayroomDemoFlow&) = default;

    static constexpr float kPaintDelay = 1.3f;
    static constexpr float kCardDelay = 0.5f;

    engine::Ref<DianXianGame> wiring;
    engine::Ref<YouQiTongGame> painting;
    engine::Ref<ChengJiDanCtrl> card;

    static void Reflect(engine::TypeBuilder<PlayroomDemoFlow>&) {}

protected:
    void Start() override;
};

}  // namespace content
