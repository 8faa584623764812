/*
 * Leads the player through three parts, each started by the finish event of the one before: the
 * repeated drag, the two rolling stages and the cut. Play hands over to Part2, Roll runs itself
 * for stages 0 and 1 and then calls Part3, which raises `finEvent` after the cut. Listeners are
 * added before their interaction is played. A missing drag game, chain or knife logs an error and
 * stops the sequence at that point.
 */
#include "progress/restaurant/wrap/Lv3ShuCaiJuanJuanBingGame.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/boards/RepeatedlyDragItemToChange_withGuide.h"
#include "progress/restaurant/cuts/Lv3QieShuCaiJuanAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

void Lv3ShuCaiJuanJuanBingGame::Play() {
    if (ViewItemDisplay* view = uiView.Get()) view->Show();
    // The view gets half a second on screen before the drag game starts; the game is looked up
    // after the wait, when it is needed.
    MySuperInvoke::Run(kStartDelay, engine::Action<>::Owned(this, [this] {
                           RepeatedlyDragItemToChange_withGuide* filling = repeatedlyDragItemToChange.Get();
                           if (!filling) {
                               engine::Log::Error("Lv3ShuCaiJuanJuanBingGame: no filling game");
                               return;
                           }
                           filling->GetFinEvent().AddListener(engine::Action<>::Owned(this, [this] {
                               if (ViewItemDisplay* view = uiView.Get()) view->Hide();
                               Part2();
                           }));
                           filling->Play();
                       }));
}

void Lv3ShuCaiJuanJuanBingGame::Part2() { Roll(0); }

// Stage 0 turns item1 into item2, stage 1 item2 into item3.
void Lv3ShuCaiJuanJuanBingGame::Roll(int stage) {
    // The stage picks its chain here and its pair of items in the listener below, so a further
    // stage would need a change in both places as well as in the branch that leads to Part3.
    ArrowOrbitBtn* chain = stage == 0 ? arrowOrbitBtn1.Get() : arrowOrbitBtn2.Get();
    if (!chain) {
        engine::Log::Error("Lv3ShuCaiJuanJuanBingGame: no rolling chain " + std::to_string(stage + 1));
        return;
    }
    chain->finishEvent.AddListener(engine::Action<>::Owned(this, [this, stage] {
        engine::Transform* from = stage == 0 ? item1.Get() : item2.Get();
        engine::Transform* to = stage == 0 ? item2.Get() : item3.Get();
        // This fades out the old shape; the new one gets just the particle burst here, and nothing
        // in this class makes it visible.
        MyUGUI::Fade(from, 0, kStageFade);
        if (to) ParticleManager::SmallSuccess(to, true, true);
        // The fade takes 0.5 s of this 1 s gap, which leaves the finished shape on view for
        // another 0.5 s before the next chain or the knife appears.
        MySuperInvoke::Run(kStageGap, engine::Action<>::Owned(this, [this, stage] {
                               if (stage == 0)
                                   Roll(1);
                               else
                                   Part3();
                           }));
    }));
    chain->Play();
}

void Lv3ShuCaiJuanJuanBingGame::Part3() {
    MyUGUI::Fade(xuXian.Get(), 1, kStageFade);
    DragItemWithArrowBtn* knife = dao.Get();
    // Both the knife and its chain are needed, since the end of the cut is heard through `btn`.
    // The check comes before the knife is shown, so a knife without a chain stays as it was.
    if (!knife || !knife->btn) {
        engine::Log::Error("Lv3ShuCaiJuanJuanBingGame: no knife or no knife chain");
        return;
    }
    if (auto* view = knife->gameObject()->GetComponent<ViewItemDisplay>()) view->Show();
    MySuperInvoke::Run(kStartDelay, engine::Action<>::Owned(this, [this] {
                           // Fetched and checked afresh: half a second has passed since the first
                           // check, and the reference may have emptied meanwhile.
                           DragItemWithArrowBtn* knife = dao.Get();
                           if (!knife || !knife->btn) {
                               engine::Log::Error("Lv3ShuCaiJuanJuanBingGame: the knife is gone");
                               return;
                           }
                           knife->btn->finishEvent.AddListener(engine::Action<>::Owned(this, [this] {
                               if (Lv3QieShuCaiJuanAnim* cut = qieShuCaiJuanAnim.Get()) cut->Play();
                               // The wait is fixed and doesn't listen to the cutting animation, so
                               // the step ends even when that reference is empty. An animation
                               // longer than 1.5 s would need a larger `kCutTime`.
                               MySuperInvoke::Run(kCutTime, engine::Action<>::Owned(this, [this] {
                                                      if (DragItemWithArrowBtn* k = dao.Get())
                                                          if (auto* view = k->gameObject()->GetComponent<ViewItemDisplay>())
                                                              view->Hide();
                                                      finEvent.Invoke();
                                                  }));
                           }));
                           knife->Play();
                       }));
}

void Lv3ShuCaiJuanJuanBingGame::Reflect(engine::TypeBuilder<Lv3ShuCaiJuanJuanBingGame>& t) {
    t.Method("Play", &Lv3ShuCaiJuanJuanBingGame::Play)
        .Method("Part2", &Lv3ShuCaiJuanJuanBingGame::Part2)
        .Method("Part3", &Lv3ShuCaiJuanJuanBingGame::Part3);
}
