/*
 * Takes one fruit through its cuts as a loop made of callbacks: ShowOne arms a cut, the arrow
 * chain's finish event calls Cut, and the nested timers in Cut lead back to ShowOne until the
 * buttons are used up. The progress lives in index, which moves on before a cut is checked, so
 * skipped cuts count too. Cut k takes entry k of the buttons and paths, and looks k and k + 1.
 */
#include "progress/fruit/Lv2QieShuiGuoItemCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "ui/moves/UIMovePath.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kShowDelay = 0.8f;
constexpr float kToPathTime = 0.2f;
constexpr float kLookFade = 0.5f;
constexpr float kHomeTime = 0.25f;
}  // namespace

void Lv2QieShuiGuoItemCtrl::OnEnable() {
    // Only the first enabling sets the looks; doing it again would put a partly cut fruit back to
    // its whole look.
    if (looksSet_) return;
    looksSet_ = true;
    for (size_t i = 0; i < DisplayArray.size(); ++i)
        if (engine::Transform* look = DisplayArray[i].Get()) MyUGUI::FadeImmediate(look, i == 0 ? 1.0f : 0.0f);
}

void Lv2QieShuiGuoItemCtrl::Play() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Show();
    MySuperInvoke::Run(kShowDelay, engine::Action<>::Method(this, &Lv2QieShuiGuoItemCtrl::ShowOne));
}

void Lv2QieShuiGuoItemCtrl::ShowOne() {
    // The end of the loop: with 3 buttons the fourth call finds index at 3 and finishes. An item
    // without buttons finishes on the first call.
    if (index >= static_cast<int>(BtnArray.size())) {
        Finish();
        return;
    }
    // Advancing first is what lets the skip below simply call ShowOne again; otherwise a missing
    // part would make it recurse on the same cut without end.
    const int k = index++;
    ArrowOrbitBtn* chain = BtnArray[k].Get();
    UIMovePath* path = k < static_cast<int>(movePathArray.size()) ? movePathArray[k].Get() : nullptr;
    // A cut needs the look before and the look after it, so 3 cuts need 4 looks. With only 3
    // looks, cut 2 fails the test 3 < 3 and is skipped.
    const bool hasLooks = k + 1 < static_cast<int>(DisplayArray.size()) && DisplayArray[k].Get() && DisplayArray[k + 1].Get();
    const bool hasPoint = path && !path->posArray.empty() && path->posArray[0].Get();
    if (!chain || !hasPoint || !hasLooks) {
        engine::Log::Warning("Lv2QieShuiGuoItemCtrl: cut " + std::to_string(k) + " of " + gameObject()->name +
                             " has no arrow chain, path or look; skipped");
        ShowOne();
        return;
    }
    chain->Play();
    // The cut number is captured by value, since index already names the next cut by the time the
    // player finishes tracing.
    chain->finishEvent.AddListener(engine::Action<>::Owned(this, [this, k] { Cut(k); }));
}

void Lv2QieShuiGuoItemCtrl::Cut(int k) {
    UIMovePath* path = movePathArray[k].Get();
    // Looked up again because the player may take any time over the arrows; if the path or its
    // point has gone meanwhile, the loop goes on with the next cut.
    engine::Transform* first = path && !path->posArray.empty() ? path->posArray[0].Get() : nullptr;
    if (!first) {
        ShowOne();
        return;
    }
    if (engine::Transform* knife = dao.Get()) engine::Tweens::Move(knife, first->position(), kToPathTime);
    engine::Ref<UIMovePath> pathRef(path);
    MySuperInvoke::Run(kToPathTime, engine::Action<>::Owned(this, [this, k, pathRef] {
                           if (UIMovePath* p = pathRef.Get()) p->Move();
                           // animTime runs from the start of the path and does not follow its real
                           // length, so the two must be matched in the scene data. With the
                           // default 2 s, a cut takes 0.2 + 2 + 0.25 = 2.45 s from the traced
                           // arrows to the next arming.
                           MySuperInvoke::Run(animTime, engine::Action<>::Owned(this, [this, k] {
                                                  engine::Transform* before = DisplayArray[k].Get();
                                                  // ShowOne has checked that k + 1 is in range, so
                                                  // DisplayArray must not shrink while a cut runs.
                                                  engine::Transform* after = DisplayArray[k + 1].Get();
                                                  if (before) MyUGUI::Fade(before, 0, kLookFade);
                                                  if (after) {
                                                      MyUGUI::Fade(after, 1, kLookFade);
                                                      ParticleManager::SmallSuccess(after);
                                                  }
                                                  MyPlaySound::SmallSuccess();
                                                  engine::Transform* knife = dao.Get();
                                                  engine::Transform* home = defPos.Get();
                                                  if (knife && home) engine::Tweens::Move(knife, home->position(), kHomeTime);
                                                  // Waits for the knife's way home, not for the
                                                  // cross-fade, which is only half done when the next
                                                  // cut is armed.
                                                  MySuperInvoke::Run(kHomeTime, engine::Action<>::Method(
                                                                                    this, &Lv2QieShuiGuoItemCtrl::ShowOne));
                                              }));
                       }));
}

void Lv2QieShuiGuoItemCtrl::Finish() {
    if (auto* view = GetComponent<ViewItemDisplay>()) view->Hide();
    finEvent.Invoke();
}

void Lv2QieShuiGuoItemCtrl::Reflect(engine::TypeBuilder<Lv2QieShuiGuoItemCtrl>& t) {
    t.Method("Play", &Lv2QieShuiGuoItemCtrl::Play)
        .Method("ShowOne", &Lv2QieShuiGuoItemCtrl::ShowOne)
        .Method("Finish", &Lv2QieShuiGuoItemCtrl::Finish);
}
