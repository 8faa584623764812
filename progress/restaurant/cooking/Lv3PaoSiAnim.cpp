/*
 * Plays one grating round per Play call and uses score to remember how many rounds were started.
 * Each round launches three strokes through Play1Time, each stroke drops its shreds through
 * CreateEntity, and a timer closes the round and raises finEvent. The strokes, shreds and closing
 * timer run on separate delays, so their constants have to fit together.
 */
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/MyUGUI.h"

void Lv3PaoSiAnim::OnEnable() {
    // Hides the grater, food and heaps once. A later enable must not wipe out the heaps already
    // earned.
    if (isSetUp_) return;
    isSetUp_ = true;
    MyUGUI::FadeImmediate(moveItem.Get(), 0);
    MyUGUI::FadeImmediate(shuiGuo.Get(), 0);
    for (auto& heap : shuiGuoSiInWanArray) MyUGUI::FadeImmediate(heap.Get(), 0);
}

void Lv3PaoSiAnim::Play() {
    // The round number is copied because score is raised below, well before the 2 s callback runs.
    // Reading score there would pick the next round's heap.
    const int round = score;
    MyUGUI::FadeImmediate(moveItem.Get(), 1);
    Play1Time();
    // Strokes start at 0, 0.75 and 1.5 s. The last one drops its shreds at 1.85 s, just before the
    // grater is hidden at 2 s, so a longer gap or delay also needs a longer kRoundTime.
    for (int i = 1; i < 3; ++i)
        MySuperInvoke::Run(i * kStrokeGap, engine::Action<>::Owned(this, [this] { Play1Time(); }));
    static constexpr float kFood[] = {0.33f, 0.66f, 1.0f};
    // Rounds 0, 1 and 2 fade the food to 0.33, 0.66 and 1. From round 3 on the target is 0, which
    // also keeps the index inside the table.
    MyUGUI::Fade(shuiGuo.Get(), round < 3 ? kFood[round] : 0.0f, kFoodFade);
    ++score;
    MySuperInvoke::Run(kRoundTime, engine::Action<>::Owned(this, [this, round] {
                           if (round < static_cast<int>(shuiGuoSiInWanArray.size()))
                               MyUGUI::Fade(shuiGuoSiInWanArray[round].Get(), 1, kHeapFade);
                           else
                               engine::Log::Warning("Lv3PaoSiAnim: no bowl heap for round " + std::to_string(round));
                           MyUGUI::FadeImmediate(moveItem.Get(), 0);
                           finEvent.Invoke();
                       }));
}

void Lv3PaoSiAnim::Play1Time() {
    if (engine::Transform* grater = moveItem.Get(); grater && pos1 && pos2) {
        // The grater is put back at pos1 first, so each stroke runs the full way instead of
        // starting where the last one ended.
        grater->SetPosition(pos1->position());
        engine::Tweens::Move(grater, pos2->position(), kStrokeTime);
    }
    MyPlaySound::Play("削洋葱", 0);
    MySuperInvoke::Run(kShredDelay, engine::Action<>::Owned(this, [this] {
                           for (int i = 0; i < kShredsPerStroke; ++i) CreateEntity();
                       }));
}

void Lv3PaoSiAnim::CreateEntity() {
    engine::GameObject* shred = GameObjectTools::CreateEntity(shredPrefab.Get(), shredParent.Get());
    if (!shred) return;
    shred->SetActive(true);
    // The random offset of up to 20 units each way is scaled by k before it is added to the
    // shred's position, which spreads the ten shreds of a stroke around the spawn point.
    const float k = CoordinateConversion::UIDistance2World();
    const engine::Vector3 offset{engine::Random::Range(-20.0f, 20.0f) * k, engine::Random::Range(-20.0f, 20.0f) * k, 0};
    shred->transform()->SetPosition(shred->transform()->position() + offset);
    MyUGUI::AnchorMoveToWithFade(shred->transform(), {0, -100}, engine::Random::Range(0.35f, 0.5f));
    // The fall lasts at most 0.5 s, so a shred has finished fading well before it is destroyed at
    // 1.5 s.
    engine::Destroy(shred, kShredLife);
}

void Lv3PaoSiAnim::Reflect(engine::TypeBuilder<Lv3PaoSiAnim>& t) {
    t.Method("Play", &Lv3PaoSiAnim::Play)
        .Method("Play1Time", &Lv3PaoSiAnim::Play1Time)
        .Method("CreateEntity", &Lv3PaoSiAnim::CreateEntity)
        .Method("Finish", &Lv3PaoSiAnim::Finish);
}
