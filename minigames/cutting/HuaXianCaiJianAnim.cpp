/*
 * Hands one press from the scissors to a second drag item and back. AnimPlay parks the arriving
 * scissors and starts the handle; from then on isPlaying is true and Update watches the pointer.
 * Either the handle's trigger leads to AnimFinish, which lets the scissors continue, or a long
 * enough lift leads to AnimCancel, which sends both items home. Both exits clear isPlaying and let
 * the scissors take the pointer again.
 */
#include "minigames/cutting/HuaXianCaiJianAnim.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "interaction/guide/Guide.h"

void HuaXianCaiJianAnim::Start() {
    if (DragItem* handle = dragItem2.Get())
        if (auto* trigger = handle->gameObject()->GetComponent<DragItemTrigger1Time>())
            trigger->triggerEvent.AddListener(engine::Action<>::Method(this, &HuaXianCaiJianAnim::AnimFinish));
    MyUGUI::FadeImmediate(line.Get(), 0);
    MyUGUI::FadeImmediate(displayImg.Get(), 0);
}

DragItem* HuaXianCaiJianAnim::Scissors() const {
    engine::Transform* t = target.Get();
    return t ? t->gameObject()->GetComponent<DragItem>() : nullptr;
}

void HuaXianCaiJianAnim::AnimPlay(engine::GameObject* targetGO) {
    if (!targetGO || targetGO->destroyed()) {
        engine::Log::Info("dragItem is null");
        return;
    }
    MyUGUI::FadeImmediate(line.Get(), 1);
    Guide::Instance()->End();
    target = targetGO->transform();
    SeatItem(targetGO, slot.Get(), kParkTime);
    // isPlaying is set after the parking delay, so Update can't cancel while the scissors are
    // still being seated.
    MySuperInvoke::Run(kParkTime, engine::Action<>::Owned(this, [this] {
                           isPlaying = true;
                           if (DragItem* handle = dragItem2.Get()) {
                               handle->Play();
                               handle->DragStart();
                           }
                       }));
}

void HuaXianCaiJianAnim::Update() {
    if (!isPlaying) return;
    if (engine::Input::GetMouseButtonUp(0)) mouseButtonUpTime = engine::Time::time();
    // A lift at 10.0 s cancels in the first frame after 10.25 s, unless the button is held again
    // by then; a brief loss of contact keeps the cut going.
    if (!engine::Input::GetMouseButton(0) && engine::Time::time() - mouseButtonUpTime > kLiftTime) AnimCancel();
}

void HuaXianCaiJianAnim::AnimCancel() {
    if (!isPlaying) return;
    isPlaying = false;
    MyUGUI::FadeImmediate(line.Get(), 0);
    if (DragItem* scissors = Scissors()) {
        scissors->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
        if (auto* targets = scissors->targetTrans()) {
            engine::Ref<engine::Transform> self(transform());
            // Erasing before inserting keeps this line from being listed twice, and the insert
            // also covers a list that lacked it: B, this, C becomes this, B, C.
            targets->erase(std::remove(targets->begin(), targets->end(), self), targets->end());
            targets->insert(targets->begin(), self);
        }
        scissors->BackHome();
    }
    if (DragItem* handle = dragItem2.Get()) {
        handle->BackHomeImmediate();
        // The handle stops taking the pointer, so a press on it doesn't pick it up directly.
        handle->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    }
}

void HuaXianCaiJianAnim::AnimFinish() {
    // Cleared first, so lifting the pointer after the cut no longer counts as a cancel.
    isPlaying = false;
    MyUGUI::FadeImmediate(displayImg.Get(), 1);
    MyUGUI::FadeImmediate(line.Get(), 0);
    MyUGUI::FadeImmediate(slot.Get(), 0);
    animEvent.Invoke();
    // A listener of animEvent may set animTime, as HuaXianCaiJianCtrl does for a line without a
    // clip, so this delay has to be read after the Invoke. A negative value counts as 0.
    MySuperInvoke::Run(
        std::max(0.0f, animTime), engine::Action<>::Owned(this, [this] {
            if (DragItem* scissors = Scissors()) {
                scissors->gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
                scissors->ContinueCtrl();
            }
            finEvent.Invoke();
        }));
}

void HuaXianCaiJianAnim::Reflect(engine::TypeBuilder<HuaXianCaiJianAnim>& t) {
    t.Method("AnimCancel", &HuaXianCaiJianAnim::AnimCancel)
        .Method("AnimFinish", &HuaXianCaiJianAnim::AnimFinish)
        .Method("Play", &HuaXianCaiJianAnim::Play);
}
