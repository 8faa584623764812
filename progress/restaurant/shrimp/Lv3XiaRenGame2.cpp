/*
 * Runs both gratings through one set of methods, told apart by `v`, then feeds five ingredients
 * and the stirring game. A finished chain calls `Pass`, which plays the grating animation, and the
 * animation's end calls `PassEnd`, which either offers the next chain or moves on. Progress is not
 * held in fields: the vegetable, pass and ingredient numbers travel in the lambdas. The objects
 * are looked up afresh at each stage.
 */
#include "progress/restaurant/shrimp/Lv3XiaRenGame2.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "minigames/mix/MixGame.h"
#include "progress/restaurant/cooking/Lv3PaoSiAnim.h"
#include "ui/views/ViewItemDisplay.h"

// Gathers one vegetable's objects as raw pointers, some of which may be null. The result is meant
// for immediate use, which is why the callbacks capture `v` and call this again instead of keeping
// a `Grating`.
Lv3XiaRenGame2::Grating Lv3XiaRenGame2::Vegetable(int v) const {
    if (v == 0) return {dragItem.Get(), xiHuLuView.Get(), paoSiAnim.Get(), {arrowBtn1.Get(), arrowBtn2.Get(), arrowBtn3.Get()}};
    return {dragItem2.Get(), huLuoBoView.Get(), paoSiAnim2.Get(), {arrowBtn4.Get(), arrowBtn5.Get(), arrowBtn6.Get()}};
}

void Lv3XiaRenGame2::Play() { StartGrating(0); }

void Lv3XiaRenGame2::Part2Start() { StartGrating(1); }

// Shows the vegetable and its grater at once, then makes the grater playable after 0.5 s.
void Lv3XiaRenGame2::StartGrating(int v) {
    Grating g = Vegetable(v);
    if (g.view) g.view->Show();
    if (g.tool)
        if (auto* view = g.tool->gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
    MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this, v] {
                           Grating g = Vegetable(v);
                           if (!g.tool) {
                               engine::Log::Error(std::string("Lv3XiaRenGame2: no grater for the ") +
                                                  (v == 0 ? "zucchini" : "carrot"));
                               return;
                           }
                           // The first chain is the tool's own, set in the template.
                           g.tool->Play();
                           // All three chains get their listeners here, up front, so `PassEnd`
                           // only has to switch chains. `k` counts from 0 and passes from 1, so
                           // the chain at `k` = 0 reports pass 1.
                           for (int k = 0; k < 3; ++k) {
                               if (!g.chains[k]) {
                                   // Gives the number used in the field name: for the carrot's
                                   // last chain, 1 * 3 + 2 + 1 = 6, which is `arrowBtn6`.
                                   engine::Log::Error("Lv3XiaRenGame2: no chain " + std::to_string(v * 3 + k + 1));
                                   continue;
                               }
                               g.chains[k]->finishEvent.AddListener(
                                   engine::Action<>::Owned(this, [this, v, k] { Pass(v, k + 1); }));
                           }
                       }));
}

// Hides the grater by switching its whole object off; `PassEnd` switches it on again before the
// next pass.
void Lv3XiaRenGame2::AnimPlay() {
    Grating g = Vegetable(0);
    if (g.tool) g.tool->gameObject()->SetActive(false);
    if (g.anim) g.anim->Play();
}

void Lv3XiaRenGame2::Anim2Play() {
    Grating g = Vegetable(1);
    if (g.tool) g.tool->gameObject()->SetActive(false);
    if (g.anim) g.anim->Play();
}

// The animation object is shared by the three passes of a vegetable, so its listener has to be
// replaced each time to carry the current pass number.
void Lv3XiaRenGame2::Pass(int v, int pass) {
    if (v == 0)
        AnimPlay();
    else
        Anim2Play();
    Lv3PaoSiAnim* anim = Vegetable(v).anim;
    if (!anim) {
        engine::Log::Error("Lv3XiaRenGame2: no grating animation");
        return;
    }
    // Each pass's end is the animation's only listener.
    MethodExtensionForVextaEvent::ChangeListener(anim->finEvent,
                                                 engine::Action<>::Owned(this, [this, v, pass] { PassEnd(v, pass); }));
}

// Since `pass` counts from 1, it is also the index of the next chain: after pass 1 of the zucchini
// `chains[1]` is `arrowBtn2`. After pass 3 there is no further chain, so the vegetable is put
// away. The grater stays inactive then, as `AnimPlay` or `Anim2Play` left it.
void Lv3XiaRenGame2::PassEnd(int v, int pass) {
    Grating g = Vegetable(v);
    if (pass < 3) {
        if (g.tool) {
            g.tool->gameObject()->SetActive(true);
            g.tool->ChangeArrowBtn(g.chains[pass]);
        }
        return;
    }
    engine::Log::Info(v == 0 ? "55555" : "666666");
    if (g.view) g.view->Hide();
    // The zucchini leads on to the carrot, and the carrot to the ingredients.
    MySuperInvoke::Run(kGap, engine::Action<>::Method(this, v == 0 ? &Lv3XiaRenGame2::Part2Start : &Lv3XiaRenGame2::Part3));
}

void Lv3XiaRenGame2::Part3() { StartIngredient(0); }

// Offers ingredient `i`, from 0 to 4; the index is not checked, so callers must keep to that
// range. A missing ingredient stops the sequence.
void Lv3XiaRenGame2::StartIngredient(int i) {
    DragItem* items[] = {caiLiao1.Get(), caiLiao2.Get(), caiLiao3.Get(), caiLiao4.Get(), caiLiao5.Get()};
    DragItem* item = items[i];
    if (!item) {
        engine::Log::Error("Lv3XiaRenGame2: ingredient " + std::to_string(i + 1) + " is gone");
        return;
    }
    // Captures the index and builds the array again, so the references are resolved at the time of
    // the drop.
    item->finEvent.AddListener(engine::Action<>::Owned(this, [this, i] {
        DragItem* items[] = {caiLiao1.Get(), caiLiao2.Get(), caiLiao3.Get(), caiLiao4.Get(), caiLiao5.Get()};
        if (items[i]) items[i]->Hide();
        // At `i` = 3 the sum is 4 and the last ingredient follows; at `i` = 4 it is 5, and the
        // stirring game comes instead.
        if (i + 1 < 5) {
            MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this, i] { StartIngredient(i + 1); }));
            return;
        }
        MySuperInvoke::Run(kGap, engine::Action<>::Owned(this, [this] {
                               engine::Log::Info("123");
                               MixGame* mix = mixGame.Get();
                               if (!mix) {
                                   engine::Log::Error("Lv3XiaRenGame2: no stirring game");
                                   return;
                               }
                               mix->finEvent.AddListener(engine::Action<>::Method(this, &Lv3XiaRenGame2::MixEnd));
                               mix->Play();
                           }));
    }));
    item->PlayWithShow();
}

void Lv3XiaRenGame2::Reflect(engine::TypeBuilder<Lv3XiaRenGame2>& t) {
    t.Method("Play", &Lv3XiaRenGame2::Play)
        .Method("AnimPlay", &Lv3XiaRenGame2::AnimPlay)
        .Method("Anim2Play", &Lv3XiaRenGame2::Anim2Play)
        .Method("Part2Start", &Lv3XiaRenGame2::Part2Start)
        .Method("Part3", &Lv3XiaRenGame2::Part3)
        .Method("MixEnd", &Lv3XiaRenGame2::MixEnd);
}
