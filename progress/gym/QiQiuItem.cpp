/*
 * Gives a balloon a single ending, by touch or by time. Init picks the look and schedules Leave;
 * Leave and OnTriggerEnter2D both ask TakePermission first, and the one that gets it animates and
 * destroys the object. Whoever makes the balloon must call Init, as Start only hides the
 * particles.
 */
#include "progress/gym/QiQiuItem.h"

#include "engine/core/Engine.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/gym/TanTiaoGame.h"
#include "ui/particles/ParticleManager.h"
#include "ui/words/WordFlowEffectManager.h"

void QiQiuItem::Reflect(engine::TypeBuilder<QiQiuItem>& t) {
    t.Method("Init", &QiQiuItem::Init).Method("Play", &QiQiuItem::Play).Method("Finish", &QiQiuItem::Finish);
}

void QiQiuItem::Start() {
    if (engine::ParticleSystem* fx = liZi.Get()) fx->gameObject()->SetActive(false);
}

// One permission a balloon: taken by the first touch or by the leave, whichever comes first.
bool QiQiuItem::TakePermission() { return LimitExec::Instance()->IsUsable("TriggerEnter", -1, this); }

void QiQiuItem::Init() {
    if (!displayArray.empty()) {
        const int look = engine::Random::Range(0, static_cast<int>(displayArray.size()));
        // Sets each look, not just the drawn one, so one left on in the prefab is switched off.
        for (int i = 0; i < static_cast<int>(displayArray.size()); ++i)
            if (engine::Transform* node = displayArray[i].Get()) node->gameObject()->SetActive(i == look);
    }
    // A touch does not cancel this call; if it still fires, TakePermission turns it away.
    MySuperInvoke::Run(kLife, engine::Action<>::Method(this, &QiQiuItem::Leave));
}

void QiQiuItem::Leave() {
    if (!TakePermission()) return;
    engine::Ref<engine::GameObject> self(gameObject());
    const TanTiaoGame* game = TanTiaoGame::Instance();
    // With no hide position the target is the balloon's own height: it stays level for 1 s and is
    // then removed.
    engine::Transform* hide = game ? game->qiQiuHidePos.Get() : nullptr;
    const float y = hide ? hide->position().y : transform()->position().y;
    engine::Tweens::MoveY(transform(), y, 1).OnComplete([self] {
        if (engine::GameObject* g = self.Get()) engine::Destroy(g);
    });
}

void QiQiuItem::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!TakePermission()) return;
    MyPlaySound::Play("气球");
    engine::Log::Info(other ? other->gameObject()->name : std::string());
    WordFlowEffectManager::Instance()->ShowSuccess(transform());
    ParticleManager::SmallSuccess(transform());
    if (TanTiaoGame* game = GetComponentInParent<TanTiaoGame>()) game->AddScore();
    // This part fades at once, while the object stays for 1.5 s and then fades for 0.5 s, so it is
    // destroyed about 2 s after the touch.
    MyUGUI::Fade(displayParent.Get(), 0, 0.2f);
    MyPlaySound::Play("9弹跳器可爱");
    if (engine::ParticleSystem* fx = liZi.Get()) {
        // Start switched this object off, so it has to be active again before it plays.
        fx->gameObject()->SetActive(true);
        fx->Play();
    }
    engine::Ref<engine::GameObject> self(gameObject());
    MySuperInvoke::Run(1.5f, engine::Action<>::Owned(this, [self] {
                           engine::GameObject* g = self.Get();
                           if (!g) return;
                           MyUGUI::Fade(g, 0, 0.5f).OnComplete([self] {
                               if (engine::GameObject* done = self.Get()) engine::Destroy(done);
                           });
                       }));
}
