// A package cut open: when something reaches the trigger among its descendants, the trigger's box
// collider is switched off and 1.5 s later the two halves swing open (0.5 s) and fade out (0.5 s),
// and `finishMessage` goes out. Without a trigger it never opens by itself.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/messages/MyMessage.h"

class CutOpen : public engine::Behaviour {
    ENGINE_COMPONENT(CutOpen, engine::Behaviour)
public:
    CutOpen() = default;
    CutOpen(const CutOpen&) = default;

    static constexpr float kOpenDelay = 1.5f;
    static constexpr float kSwingTime = 0.5f;
    static constexpr float kFadeTime = 0.5f;

    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    MyMessage finishMessage;

    void Play();
    void AnimPlay() { Play(); }
    void HandleVextaAction(engine::Vector3 position, engine::GameObject* other);

    static void Reflect(engine::TypeBuilder<CutOpen>& t);

protected:
    void Start() override;
};
