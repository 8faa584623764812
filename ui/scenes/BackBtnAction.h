// The only handler of the device back key (the engine's "Escape"): by its setting it loads the
// start scene or the map, or takes the exit path of the distribution channel.
#pragma once

#include "engine/core/Component.h"

enum class BackActionType { ExitGame = 0, BackToMap = 1, BackToStart = 2 };

class BackBtnAction : public engine::Behaviour {
    ENGINE_COMPONENT(BackBtnAction, engine::Behaviour)
public:
    BackActionType backActionType = BackActionType::ExitGame;

    // On the Honor channels: the channel's exit dialog, only while the game is not paused (time
    // scale above 0.1). On every other channel, and without an ad manager: the Android side's
    // common page at the first press of the run, its exit page afterwards.
    void Exit();

    static void Reflect(engine::TypeBuilder<BackBtnAction>& t) { t.Method("Exit", &BackBtnAction::Exit); }

protected:
    void Update() override;
};
