// A tap anywhere on the screen (a touch counts) raises `clickEvent` once for the listeners added at
// run time, which are then dropped; listeners wired in scene data stay and hear every tap.
#pragma once

#include "engine/core/Event.h"
#include "foundation/Singleton.h"

class FullScreenNextBtn : public Singleton<FullScreenNextBtn> {
    ENGINE_COMPONENT(FullScreenNextBtn, Singleton<FullScreenNextBtn>)
public:
    engine::Event<> clickEvent;

    void Play() {}

    static void Reflect(engine::TypeBuilder<FullScreenNextBtn>& t) { t.Method("Play", &FullScreenNextBtn::Play); }

protected:
    void Update() override;
};
