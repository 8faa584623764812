// The rate buttons. `LikeBtn` asks the Android side for the rating page (and reports the tap to the
// overseas server); `LikeBtn2` does so on the overseas channel and opens the confirmation page on the
// others.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class LikeBtn : public engine::Behaviour {
    ENGINE_COMPONENT(LikeBtn, engine::Behaviour)
public:
    static void Click();   // the common page
    static void Click2();  // rate
    static void Reflect(engine::TypeBuilder<LikeBtn>& t);

protected:
    void Start() override;
};

class LikeBtn2 : public engine::Behaviour {
    ENGINE_COMPONENT(LikeBtn2, engine::Behaviour)
public:
    engine::Event<> finEvent;
    static void Click();
    void Play() {}
    void Finish() { finEvent.Invoke(); }
    static void Reflect(engine::TypeBuilder<LikeBtn2>& t);

protected:
    void Start() override;
};
