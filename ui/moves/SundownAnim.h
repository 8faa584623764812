// The sunset shown on the map between two levels: the view on this object shows, the sun turns a
// full circle in two half turns while a black overlay and a background fade in and out, and the view
// hides again at 4 s. Each Play runs its own timeline; Finish only raises `finEvent`.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class SundownAnim : public engine::Behaviour {
    ENGINE_COMPONENT(SundownAnim, engine::Behaviour)
public:
    SundownAnim() = default;
    SundownAnim(const SundownAnim&) = default;

    engine::Ref<engine::Transform> BG;
    engine::Ref<engine::Transform> black;
    engine::Ref<engine::Transform> sunRotate;
    engine::Event<> finEvent;

    void Play();
    // The second half, 2.5 s into Play.
    void Play2();
    void Finish();

    static void Reflect(engine::TypeBuilder<SundownAnim>& t);

private:
    void ShowView(bool show);
};
