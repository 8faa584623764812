// Swaps one screen for another under a fresh black cover: Play makes a full-screen black picture
// "blackGO" under the canvas that holds `canvasOld` (or, without it, the transition's own canvas),
// fades it in over 0.5 s, switches the screens at the darkest moment (Step2), fades it out over
// 0.5 s and removes it about 1 s after Play; AfterMsg sends `afterOpenMsg` 1 s after Play (a delayed
// call by name). All in scaled time.
//
// With no canvas above either (the "BlackView" object Instance() makes sits at the scene root) the
// cover carries its own overlay canvas at kCoverSortingOrder, removed with it; the timing is the same.
// Each Play makes its own cover and timers, so two quick Plays overlap.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class BlackViewTransition : public engine::Behaviour {
    ENGINE_COMPONENT(BlackViewTransition, engine::Behaviour)
public:
    BlackViewTransition() = default;
    BlackViewTransition(const BlackViewTransition&) = default;

    static constexpr int kCoverSortingOrder = 500;

    engine::Ref<engine::Transform> canvasOld;
    engine::Ref<engine::Transform> canvasNew;
    MyMessage beforeOpenMsg;
    MyMessage afterOpenMsg;

    // The first transition in the loaded scenes, else a new object "BlackView" carrying one.
    static BlackViewTransition* Instance();
    static BlackViewTransition* GetActiveBlackView() { return Instance(); }

    void Play();
    // Play, then centerAction 0.5 s and finAction 1 s later (delayed calls).
    void Play(engine::Action<> centerAction, engine::Action<> finAction);
    void Step2();
    void AfterMsg() { afterOpenMsg.SendMessage(); }
    // Forgets both screens and both messages.
    void Clear();

    static void Reflect(engine::TypeBuilder<BlackViewTransition>& t);
};
