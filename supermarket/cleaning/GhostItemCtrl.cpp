/*
 * Moves a fly across the shelf and ends it in one of three ways: the flight completes, a hit fades
 * it out, or an attack on the pet sends it away. Play sets isActive, BeAttacked sets isDead and
 * Attack clears isActive; the buzz and GhostPetTrigger need a fly that is active and not dead.
 * Hits and attacks are passed up to the GhostGame found through the parents, and without one the
 * fly still fades and goes.
 */
#include "supermarket/cleaning/GhostItemCtrl.h"

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "supermarket/cleaning/GhostChuiZiAnim.h"
#include "supermarket/cleaning/GhostGame.h"
#include "ui/moves/UIMoveAnim.h"
#include "ui/moves/UIMovePath.h"

void GhostItemCtrl::Start() {
    engine::Transform* looks = before.Get();
    if (!looks || looks->childCount() == 0) return;
    const int shown = engine::Random::Range(0, looks->childCount());
    // The index is drawn once before the loop, so with three looks and a draw of 1, looks 0 and 2
    // go off.
    for (int i = 0; i < looks->childCount(); ++i) looks->GetChild(i)->gameObject()->SetActive(i == shown);
}

void GhostItemCtrl::SetFloating(bool on) {
    for (UIMoveAnim* anim : gameObject()->GetComponentsInChildren<UIMoveAnim>()) on ? anim->Play() : anim->Stop();
}

void GhostItemCtrl::Play() {
    isActive = true;
    isDead = false;
    SetFloating(true);
    engine::Transform* body = moveItem.Get();
    engine::Transform* from = startPos.Get();
    engine::Transform* to = endPos.Get();
    if (!body || !from || !to) return;
    body->SetPosition(from->position());
    flight_ = engine::Tweens::Move(body, to->position(), moveTime).SetEase(engine::Ease::Linear).OnComplete([this] {
        // A hit fly is left alone here, because BeAttacked's timer still has to remove and score
        // it.
        if (!isDead) engine::Destroy(gameObject());
    });
    // Turns the picture along the flight: from x 2 to x 5 gives 0 degrees, while 5 to 2, or equal
    // x, gives 180.
    if (engine::Transform* picture = display.Get())
        picture->SetLocalEulerAngles(to->position().x > from->position().x ? engine::Vector3{0, 0, 0}
                                                                           : engine::Vector3{0, 180, 0});
}

void GhostItemCtrl::Update() {
    // The limiter is asked last, so a fly that is idle, hit or attacking never uses up a turn.
    if (isActive && !isDead && LimitExec::Instance()->IsUsable("Sound", 1, this)) MyPlaySound::Play("苍蝇嗡");
}

void GhostItemCtrl::AnimStop() {
    SetFloating(false);
    flight_.Kill(false);
}

void GhostItemCtrl::BeAttacked() {
    isDead = true;
    MyUGUI::Fade(gameObject(), 0, kDeathTime);
    MyPlaySound::Play("打鬼");
    MySuperInvoke::Run(kDeathTime, engine::Action<>::Owned(this, [this] {
                           // The game is looked up before Destroy because the search starts from
                           // this object.
                           GhostGame* game = GetComponentInParent<GhostGame>();
                           engine::Destroy(gameObject());
                           if (game) game->AddScore();
                       }));
    if (GhostGame* game = GetComponentInParent<GhostGame>()) game->GhostBeAttackedEffect(moveItem.Get());
}

void GhostItemCtrl::Attack() {
    if (GhostGame* game = GetComponentInParent<GhostGame>())
        if (GhostChuiZiAnim* target = GetComponentInChildren<GhostChuiZiAnim>(true)) game->PetBeAttacked(target->transform());
    // Crossing and floating stop before the attack path starts, so they do not work against it.
    AnimStop();
    MyPlaySound::Play("5鬼魂");
    isActive = false;
    if (engine::Transform* picture = display.Get()) picture->SetLocalEulerAngles({0, 0, 0});
    if (UIMovePath* path = movePath.Get()) path->Move();
    // The fade starts 2.0 s after the attack and the object goes 0.6 s later, at 2.6 s, without
    // waiting out the 1.0 s given to the fade.
    MySuperInvoke::Run(kAttackFadeDelay, engine::Action<>::Owned(this, [this] {
                           MyUGUI::Fade(gameObject(), 0, kAttackFadeTime);
                           MySuperInvoke::Run(kAttackGoneAfterFade, engine::Action<>::Owned(this, [this] {
                                                  engine::Destroy(gameObject());
                                              }));
                       }));
}

void GhostItemCtrl::Reflect(engine::TypeBuilder<GhostItemCtrl>& t) {
    t.Method("Play", &GhostItemCtrl::Play)
        .Method("AnimStop", &GhostItemCtrl::AnimStop)
        .Method("BeAttacked", &GhostItemCtrl::BeAttacked)
        .Method("Attack", &GhostItemCtrl::Attack)
        .Method("Finish", &GhostItemCtrl::Finish);
}
