/*
 * Contact with the trigger leads through HandleVextaAction and a delayed call by name to Play,
 * which turns the halves, fades them and then reports the end. With both halves present the
 * message goes out 1.5 + 0.5 + 0.5 = 2.5 s after the contact.
 */
#include "progress/kitchen/CutOpen.h"

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/triggers/TriggerActivation.h"

void CutOpen::Start() {
    if (auto* trigger = gameObject()->GetComponentInChildren<TriggerActivation>(true))
        trigger->OnTrigger.AddListener(
            engine::Action<engine::Vector3, engine::GameObject*>::Method(this, &CutOpen::HandleVextaAction));
}

void CutOpen::HandleVextaAction(engine::Vector3, engine::GameObject*) {
    // The collider goes off at once, so further contacts during the delay do not schedule another
    // opening.
    if (auto* trigger = gameObject()->GetComponentInChildren<TriggerActivation>(true))
        if (auto* box = trigger->gameObject()->GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
    Invoke("Play", kOpenDelay);
}

void CutOpen::Play() {
    engine::Tweens::LocalRotate(left.Get(), {0, 0, 90}, kSwingTime);
    engine::Ref<CutOpen> self(this);
    // Only the right half's tweens carry the sequence on; the left half runs beside them with
    // equal times.
    engine::Tween turn = engine::Tweens::LocalRotate(right.Get(), {0, 0, -90}, kSwingTime);
    auto fadeBoth = [self] {
        CutOpen* c = self.Get();
        if (!c) return;
        MyUGUI::Fade(c->left.Get(), 0, kFadeTime);
        engine::Tween fade = MyUGUI::Fade(c->right.Get(), 0, kFadeTime);
        // With no tween there is no completion to wait for, so the message is sent directly and
        // listeners are not left waiting.
        if (fade)
            fade.OnComplete([self] {
                if (CutOpen* d = self.Get()) d->finishMessage.SendMessage();
            });
        else
            c->finishMessage.SendMessage();
    };
    if (turn)
        turn.OnComplete(fadeBoth);
    else
        fadeBoth();
}

void CutOpen::Reflect(engine::TypeBuilder<CutOpen>& t) {
    t.Method("Play", &CutOpen::Play).Method("AnimPlay", &CutOpen::AnimPlay);
}
