/*
 * Turns the first press on a bottle into two chained tweens, a move and then a fade that ends in
 * the object's destruction. The score is added between the two, on arrival, so a bottle destroyed
 * in mid-flight adds nothing.
 */
#include "progress/gym/Lv2NengLiangPingCtrl.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/gym/Lv2JuZhongGame.h"
#include "ui/moves/UIMovePath.h"
#include "ui/particles/ParticleManager.h"
#include "ui/relays/PointerDown.h"

void Lv2NengLiangPingCtrl::Reflect(engine::TypeBuilder<Lv2NengLiangPingCtrl>& t) {
    t.Method("Click", &Lv2NengLiangPingCtrl::Click).Method("Play", &Lv2NengLiangPingCtrl::Play).Method("Finish", &Lv2NengLiangPingCtrl::Finish);
}

void Lv2NengLiangPingCtrl::Start() {
    gameObject()->GetOrAddComponent<PointerDown>()->trigger.AddListener(engine::Action<>::Method(this, &Lv2NengLiangPingCtrl::Click));
}

void Lv2NengLiangPingCtrl::Click() {
    engine::Log::Info("Click");
    if (clicked_) return;  // one tap per bottle
    if (auto* relay = GetComponent<PointerDown>()) relay->trigger.RemoveAllListeners();
    clicked_ = true;
    // The flight replaces the throw's path.
    if (auto* path = GetComponent<UIMovePath>()) path->Stop();
    engine::Transform* target = flyTarget.Get();
    if (target) transform()->SetParent(target, true);
    MyUGUI::ToTop(transform());
    // Without a target the bottle moves to where it already stands, so the arrival steps still run
    // 0.5 s later.
    const engine::Vector3 end = target ? target->position() : transform()->position();
    // The callbacks hold this Ref and test it at each stage, as the object may be gone when a
    // tween completes.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tweens::Move(transform(), end, 0.5f).OnComplete([self] {
        engine::GameObject* g = self.Get();
        if (!g) return;
        MyUGUI::Fade(g, 0, 0.25f).OnComplete([self] {
            if (engine::GameObject* done = self.Get()) engine::Destroy(done);
        });
        ParticleManager::SmallSuccess(g->transform());
        MyPlaySound::SmallSuccess();
        Lv2JuZhongGame::Instance()->AddScore();
    });
}
