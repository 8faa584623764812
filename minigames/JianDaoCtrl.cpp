/*
 * Plays a scissors cut as a chain of paired blade rotations and can repeat it through the shared
 * LoopExec. AnimPlay raises cutSerial_ and enters Stage 0; each stage but the last starts the next
 * from a tween's completion, passing the same serial on. The serial is what tells the current
 * cut's chain from an older one.
 */
#include "minigames/JianDaoCtrl.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LoopExec.h"

// The tweens and cutSerial_ stay at their defaults, so a cut on the copy does not kill the tweens
// of the original.
JianDaoCtrl::JianDaoCtrl(const JianDaoCtrl& o)
    : engine::Behaviour(o),
      item1(o.item1),
      item2(o.item2),
      cutPiecePrefab(o.cutPiecePrefab),
      export_(o.export_),
      time(o.time),
      angle1(o.angle1),
      angle2(o.angle2) {}

void JianDaoCtrl::AnimPlay() {
    MyPlaySound::Play("剪子", 0);
    // The piece is an extra: without a prefab or a parent the blades still move.
    if (engine::GameObject* prefab = cutPiecePrefab.Get()) {
        if (engine::Transform* parent = export_.Get())
            GameObjectTools::CreateEntity(prefab, parent);
        else
            engine::Log::Warning("JianDaoCtrl: no export point for the cut piece of " + gameObject()->name);
    }
    tween1_.Kill();
    tween2_.Kill();
    Stage(0, ++cutSerial_);
}

void JianDaoCtrl::Stage(int stage, unsigned cut) {
    // The three parts add up to time²: 0.25 s for 0.5, 1 s for 1. Above 1 a looped cut outlasts
    // its interval: with 2 it needs 4 s, but the next one replaces it after 2 s.
    const float t2 = time * time;
    const engine::Vector3 angle = stage == 0 ? angle1 : (stage == 1 ? angle2 : engine::Vector3{});
    const float duration = stage == 1 ? t2 / 2 : t2 / 4;
    tween1_ = engine::Tweens::LocalRotate(item1.Get(), angle, duration);
    tween2_ = engine::Tweens::LocalRotate(item2.Get(), -angle, duration);
    if (stage == 2) return;
    // The next stage starts when the second blade arrives (the first one when there is no second).
    engine::Tween& chained = tween2_ ? tween2_ : tween1_;
    // The callback may arrive after the component is gone, hence a Ref tested on arrival instead
    // of a bare pointer; the serial test drops a chain left from an earlier cut.
    engine::Ref<JianDaoCtrl> self(this);
    chained.OnComplete([self, stage, cut] {
        JianDaoCtrl* c = self.Get();
        if (c && c->cutSerial_ == cut) c->Stage(stage + 1, cut);
    });
}

void JianDaoCtrl::AnimLoopPlay() {
    LoopExec::Instance()->Add(engine::Action<>::Method(this, &JianDaoCtrl::AnimPlay), time, kLoopKey);
}

void JianDaoCtrl::AnimLoopStop() { LoopExec::Instance()->Remove(std::string(kLoopKey)); }

namespace {
// Mirrors the pair as Stage does and skips a missing blade.
void SetBlades(engine::Transform* a, engine::Transform* b, engine::Vector3 angle) {
    if (a) a->SetLocalEulerAngles(angle);
    if (b) b->SetLocalEulerAngles(-angle);
}
}  // namespace

void JianDaoCtrl::TestAnim1() { SetBlades(item1.Get(), item2.Get(), angle1); }
void JianDaoCtrl::TestAnim2() { SetBlades(item1.Get(), item2.Get(), angle2); }

void JianDaoCtrl::Reflect(engine::TypeBuilder<JianDaoCtrl>& t) {
    t.Method("AnimPlay", &JianDaoCtrl::AnimPlay)
        .Method("Anim1Time", &JianDaoCtrl::Anim1Time)
        .Method("AnimLoopPlay", &JianDaoCtrl::AnimLoopPlay)
        .Method("AnimLoopStop", &JianDaoCtrl::AnimLoopStop)
        .Method("TestAnim1", &JianDaoCtrl::TestAnim1)
        .Method("TestAnim2", &JianDaoCtrl::TestAnim2);
}
