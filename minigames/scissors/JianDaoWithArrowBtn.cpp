/*
 * Works through a list of cuts, one arrow chain and one path per index. ShowNext takes the next
 * index, sends the scissors to the start of the path and arms the chain; the finished chain calls
 * Cut, and Cut's timer calls ShowNext again, until the index runs past btns and Finish closes the
 * sequence. Every wait is a delayed callback, so the objects it needs are held as Refs and checked
 * again when it fires.
 */
#include "minigames/scissors/JianDaoWithArrowBtn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "minigames/JianDaoCtrl.h"
#include "ui/moves/UIMovePath.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr float kFirstCutDelay = 1.0f;
constexpr float kToPathTime = 0.5f;
// Counted from the start of the 0.5 s move, not from its end, so it must stay longer than
// kToPathTime for the scissors to be in place when the arrows are armed.
constexpr float kArmDelay = 1.0f;

ViewItemDisplay* ViewOf(engine::Transform* node) {
    return node ? node->gameObject()->GetComponent<ViewItemDisplay>() : nullptr;
}
}  // namespace

void JianDaoWithArrowBtn::Start() {
    engine::Transform* scissors = jianDaoTran.Get();
    if (!jianDaoCtrl.Get() && scissors) jianDaoCtrl = scissors->gameObject()->GetComponentInChildren<JianDaoCtrl>(true);
    // All paths move the same scissors, so any moveTran set on them in the scene is overwritten.
    for (auto& p : movePaths)
        if (UIMovePath* path = p.Get()) path->moveTran = jianDaoTran;
}

void JianDaoWithArrowBtn::Play() {
    if (ViewItemDisplay* view = ViewOf(jianDaoTran.Get())) view->Show();
    MySuperInvoke::Run(kFirstCutDelay, engine::Action<>::Method(this, &JianDaoWithArrowBtn::ShowNext));
}

void JianDaoWithArrowBtn::ShowNext() {
    // The length of btns alone decides the number of cuts; surplus paths are ignored.
    if (index >= static_cast<int>(btns.size())) {
        Finish();
        return;
    }
    // The index moves on before the checks, which lets a skipped cut call ShowNext without looping
    // for ever. If btns[1] of three is empty, the call with index 1 logs cut 1, leaves index at 2
    // and goes straight on to the last cut.
    const int i = index++;
    ArrowOrbitBtn* chain = btns[i].Get();
    // movePaths may be shorter than btns; the cuts without a partner get a null path and are
    // skipped below.
    UIMovePath* path = i < static_cast<int>(movePaths.size()) ? movePaths[i].Get() : nullptr;
    engine::Transform* first = path && !path->posArray.empty() ? path->posArray[0].Get() : nullptr;
    if (!chain || !first) {
        engine::Log::Warning("JianDaoWithArrowBtn: cut " + std::to_string(i) + " has no arrow chain or path; skipped");
        ShowNext();
        return;
    }
    if (engine::Transform* scissors = jianDaoTran.Get()) engine::Tweens::Move(scissors, first->position(), kToPathTime);
    engine::Ref<ArrowOrbitBtn> chainRef(chain);
    engine::Ref<UIMovePath> pathRef(path);
    MySuperInvoke::Run(kArmDelay, engine::Action<>::Owned(this, [this, chainRef, pathRef] {
                           ArrowOrbitBtn* c = chainRef.Get();
                           // The chain was destroyed during the wait. Going on keeps the sequence
                           // alive, as nothing else would call ShowNext.
                           if (!c) {
                               ShowNext();
                               return;
                           }
                           c->Play();
                           c->finishEvent.AddListener(engine::Action<>::Owned(this, [this, pathRef] {
                               if (UIMovePath* p = pathRef.Get()) Cut(p);
                               else ShowNext();
                           }));
                       }));
}

void JianDaoWithArrowBtn::Cut(UIMovePath* path) {
    path->Move();
    if (JianDaoCtrl* ctrl = jianDaoCtrl.Get()) ctrl->AnimLoopPlay();
    // The end of the cut is taken from the path's total time, not from a signal of the path, so
    // the blades stop and the next cut starts on this timer alone.
    MySuperInvoke::Run(path->TotalTime(), engine::Action<>::Owned(this, [this] {
                           if (JianDaoCtrl* ctrl = jianDaoCtrl.Get()) ctrl->AnimLoopStop();
                           ShowNext();
                       }));
}

void JianDaoWithArrowBtn::Finish() {
    if (ViewItemDisplay* view = ViewOf(jianDaoTran.Get())) view->Hide();
    finEvent.Invoke();
}

void JianDaoWithArrowBtn::Reflect(engine::TypeBuilder<JianDaoWithArrowBtn>& t) {
    t.Method("Play", &JianDaoWithArrowBtn::Play)
        .Method("ShowNext", &JianDaoWithArrowBtn::ShowNext)
        .Method("Finish", &JianDaoWithArrowBtn::Finish);
}
