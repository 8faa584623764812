/*
 * Runs the salmon step as a sequence of events and fixed delays: cut lines, AnimStart, Part2, the
 * two steaks, SaYan, NingMengStart and finally Squeeze, which raises finEvent. Delays that follow
 * a movement use the movement's own duration, so an item is offered as the plate and board arrive.
 * Most references are read again when a delayed callback runs, since the objects may have gone in
 * the meantime. QieCai stands apart from this sequence and reports to its caller through a
 * callback instead of finEvent.
 */
#include "progress/restaurant/salmon/Lv3SanWenYuQieGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "minigames/sprinkle/SanWenYuXuXianCtrl.h"
#include "progress/restaurant/SmokeOcclude.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiAnim.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// With either node missing nothing moves, but the callers still wait kMoveTime, so the sequence
// carries on. The target position is read once, at the call.
void MoveTo(engine::Transform* node, engine::Transform* to, float duration) {
    if (node && to) engine::Tweens::Move(node, to->position(), duration);
}
}  // namespace

void Lv3SanWenYuQieGame::Start() {
    GameObjectTools::SetActive(ningMengBtn.Get(), false);
    // Connected once here; NingMengStart later only has to show the button.
    if (engine::Button* b = ningMengBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &Lv3SanWenYuQieGame::Squeeze));
}

void Lv3SanWenYuQieGame::Play() {
    SanWenYuXuXianCtrl* lines = xuXian.Get();
    if (!lines) {
        engine::Log::Error("Lv3SanWenYuQieGame: no cut lines");
        return;
    }
    lines->finEvent.AddListener(engine::Action<>::Method(this, &Lv3SanWenYuQieGame::AnimStart));
    lines->Play();
}

// All times count from this call: cutting sounds at 0, 0.4 and 0.8 s, the swap at 0.5 s, the
// smoke's end at 1 s. A missing smoke cover is logged, but the cut still goes ahead.
void Lv3SanWenYuQieGame::AnimStart() {
    if (SmokeOcclude* smoke = smokeOcclude.Get())
        smoke->Show(-1);
    else
        engine::Log::Error("Lv3SanWenYuQieGame: no smoke cover");
    MyPlaySound::Play("切", 0);
    for (float at : {0.4f, 0.8f}) MySuperInvoke::Run(at, engine::Action<>::Owned(this, [] { MyPlaySound::Play("切", 0); }));
    // The swap is instant and falls halfway through the smoke, so kSwapAt has to stay below
    // kSmokeTime for the cover to hide it.
    MySuperInvoke::Run(kSwapAt, engine::Action<>::Owned(this, [this] {
                           MyUGUI::FadeImmediate(before.Get(), 0);
                           MyUGUI::FadeImmediate(after.Get(), 1);
                       }));
    MySuperInvoke::Run(kSmokeTime, engine::Action<>::Owned(this, [this] {
                           if (SmokeOcclude* smoke = smokeOcclude.Get()) smoke->Hide();
                           Part2();
                       }));
}

void Lv3SanWenYuQieGame::Part2() {
    MoveTo(panZi.Get(), panZiPos1.Get(), kMoveTime);
    MoveTo(caiBan.Get(), caiBanPos2.Get(), kMoveTime);
    // Waits exactly as long as both moves take, so the first steak is offered once plate and board
    // are in place.
    MySuperInvoke::Run(kMoveTime, engine::Action<>::Owned(this, [this] { OfferSteak(0); }));
}

// Handles steak k, 0 or 1, and calls itself for the next one. OfferSteak(0) waits for yuPai1,
// shows yuPanDisplay1 and 0.5 s later calls OfferSteak(1); that one uses the second pair and goes
// on to SaYan. The log counts from 1, so k = 1 is reported as steak 2.
void Lv3SanWenYuQieGame::OfferSteak(int k) {
    DragItemTrigger1Time* steak = k == 0 ? yuPai1.Get() : yuPai2.Get();
    if (!steak) {
        engine::Log::Error("Lv3SanWenYuQieGame: steak " + std::to_string(k + 1) + " is gone");
        return;
    }
    steak->triggerEvent.AddListener(engine::Action<>::Owned(this, [this, k] {
        // A missing plate display is skipped without stopping the sequence, unlike a missing
        // steak.
        if (ItemDisplayAnim* shown = k == 0 ? yuPanDisplay1.Get() : yuPanDisplay2.Get()) shown->Show();
        MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this, k] {
                               if (k == 0)
                                   OfferSteak(1);
                               else
                                   SaYan();
                           }));
    }));
    steak->Play();
}

// Moves the plate and the board on to their next positions, then offers the salt when the 0.5 s
// move is over.
void Lv3SanWenYuQieGame::SaYan() {
    MoveTo(panZi.Get(), panZiPos2.Get(), kMoveTime);
    MoveTo(caiBan.Get(), caiBanPos0.Get(), kMoveTime);
    MySuperInvoke::Run(kMoveTime, engine::Action<>::Owned(this, [this] {
                           DragItem* salt = yan.Get();
                           if (!salt) {
                               engine::Log::Error("Lv3SanWenYuQieGame: no salt");
                               return;
                           }
                           salt->finEvent.AddListener(engine::Action<>::Method(this, &Lv3SanWenYuQieGame::NingMengStart));
                           salt->PlayWithAnim();
                       }));
}

void Lv3SanWenYuQieGame::NingMengStart() {
    if (ViewItemDisplay* lemon = ningMeng.Get()) lemon->Show();
    MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this] {
                           if (!ningMengBtn) engine::Log::Error("Lv3SanWenYuQieGame: no squeeze button");
                           GameObjectTools::SetActive(ningMengBtn.Get(), true);
                       }));
}

// The timers below are all started at the press and not nested, so their constants are offsets
// from the press: juice at 0.5 s, lemon hidden at 1.5 s, finEvent at 2 s. kSqueezeEnd must stay
// the largest, or the step would end before its own effects.
void Lv3SanWenYuQieGame::Squeeze() {
    MyPlaySound::Play("挤水果", 0);
    // Hiding the button keeps a second press from starting a second set of timers and raising
    // finEvent twice.
    GameObjectTools::SetActive(ningMengBtn.Get(), false);
    // Halves only the height, y from its current value to 0.5, which flattens the lemon.
    if (engine::Transform* lemon = ningMengJi.Get()) engine::Tweens::Scale(lemon, engine::Vector3{1, 0.5f, 1}, kSqueezeTime);
    ParticleManager::Play(ningMengLiZi.Get());
    MySuperInvoke::Run(kJuiceAt, engine::Action<>::Owned(this, [this] {
                           if (engine::Transform* juice = ningMengDisplay.Get()) ParticleManager::SmallSuccess(juice, true, true);
                       }));
    MySuperInvoke::Run(kLemonAway, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* lemon = ningMeng.Get()) lemon->Hide();
                       }));
    MySuperInvoke::Run(kSqueezeEnd, engine::Action<>::Owned(this, [this] { finEvent.Invoke(); }));
}

// Waits 0.5 s, offers the knife, and when its chain ends plays the animation with the knife
// switched off. `end` runs after the animation's finEvent, once the knife has been put away.
void Lv3SanWenYuQieGame::QieCai(Lv3QieShuCaiAnim* anim, std::function<void()> end) {
    // The animation is needed only after the delay and the chain, so it is held as a Ref and
    // tested again at both points.
    engine::Ref<Lv3QieShuCaiAnim> ref(anim);
    MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this, ref, end] {
                           DragItemWithArrowBtn* knife = dao.Get();
                           if (!knife || !knife->btn || !ref) {
                               engine::Log::Error("Lv3SanWenYuQieGame: no knife, knife chain or cutting animation");
                               return;
                           }
                           knife->btn->finishEvent.AddListener(engine::Action<>::Owned(this, [this, ref, end] {
                               Lv3QieShuCaiAnim* a = ref.Get();
                               if (DragItemWithArrowBtn* k = dao.Get()) k->gameObject()->SetActive(false);
                               if (!a) return;
                               a->finEvent.AddListener(engine::Action<>::Owned(this, [this, end] {
                                   if (DragItemWithArrowBtn* k = dao.Get()) {
                                       // Undoes the SetActive(false) made at the chain's end
                                       // before the knife is sent home and hidden.
                                       k->gameObject()->SetActive(true);
                                       k->BackHomeImmediate();
                                       k->Hide();
                                   }
                                   // The callback may be empty, and calling an empty std::function
                                   // throws.
                                   if (end) end();
                               }));
                               a->Play();
                           }));
                           knife->Play();
                       }));
}

void Lv3SanWenYuQieGame::Reflect(engine::TypeBuilder<Lv3SanWenYuQieGame>& t) {
    t.Method("Play", &Lv3SanWenYuQieGame::Play)
        .Method("AnimStart", &Lv3SanWenYuQieGame::AnimStart)
        .Method("Part2", &Lv3SanWenYuQieGame::Part2)
        .Method("SaYan", &Lv3SanWenYuQieGame::SaYan)
        .Method("NingMengStart", &Lv3SanWenYuQieGame::NingMengStart);
}
