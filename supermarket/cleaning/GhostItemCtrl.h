// One fly: shows one of its looks, floats and crosses from `startPos` to `endPos` in `moveTime` s
// (destroyed at the end unless hit), buzzes at most once a second. A hit fades it out and scores 1 s
// later; an attack on the pet sends it off along its attack path, no longer hittable.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class UIMovePath;

class GhostItemCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(GhostItemCtrl, engine::Behaviour)
public:
    GhostItemCtrl() = default;
    GhostItemCtrl(const GhostItemCtrl&) = default;

    static constexpr float kDeathTime = 1.0f;
    static constexpr float kAttackFadeDelay = 2.0f;
    static constexpr float kAttackFadeTime = 1.0f;
    static constexpr float kAttackGoneAfterFade = 0.6f;

    engine::Ref<engine::Transform> moveItem;
    engine::Ref<engine::Transform> display;
    engine::Ref<engine::Transform> before;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    float moveTime = 10;
    bool isActive = false;
    bool isDead = false;
    engine::Ref<UIMovePath> movePath;
    engine::Event<> finEvent;

    void Play();
    void AnimStop();
    void BeAttacked();
    void Attack();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<GhostItemCtrl>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void SetFloating(bool on);
    engine::Tween flight_;
};
