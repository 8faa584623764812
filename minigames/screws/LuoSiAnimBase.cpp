/*
 * Drives one screw from the drop of a tool to the release of that tool, with row_ choosing the
 * variant at each branch. AnimPlay parks the tool and schedules Show, which reveals the turning
 * control; the control's reports then reach HandleVextaAction, which either turns a step or calls
 * Complete. ArrowOrbitBtnEnd is the other way to finish, and both ways end in GoOn. The flag
 * completed_ is shared by the two, so only one of them can finish the screw until the next
 * AnimPlay clears it.
 */
#include "minigames/screws/LuoSiAnimBase.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "interaction/knobs/RotatingTouchControl.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
const std::string kStepKey = "HandleVextaAction";
// Slightly longer than kArrowTime, so the tool is visible again and the end look has begun before
// GoOn lets the tool continue.
constexpr float kArrowDoneDelay = 2.1f;

void SetScale(engine::Transform* t, float s) {
    if (t) t->SetLocalScale({s, s, s});
}
}  // namespace

engine::Transform* LuoSiAnimBase::ParkSlot() const { return row_.wrench ? dragItemSlot.Get() : slot.Get(); }

void LuoSiAnimBase::Start() {
    switch (row_.start) {
        case Look::TopSide:
            MyUGUI::FadeImmediate(luoSiFuShi.Get(), 1);
            MyUGUI::FadeImmediate(luoSiCeShi.Get(), 0);
            break;
        case Look::TopScaled:
            MyUGUI::FadeImmediate(luoSiFuShi.Get(), 1);
            SetScale(luoSiFuShi.Get(), kStartScale);
            break;
        case Look::SideOnly:
            MyUGUI::FadeImmediate(luoSiFuShi.Get(), 0);
            MyUGUI::FadeImmediate(luoSiCeShi.Get(), 1);
            break;
    }
    MyUGUI::FadeImmediate(luoSiDao.Get(), 0);
    if (RotatingTouchControl* control = rotatingTouchControl.Get()) {
        // The control starts invisible and without raycasts, so it can't be turned before Show
        // brings it in.
        MyUGUI::FadeWithRay(control, 0, 0);
        // Added here once and not in AnimPlay, where each further tool would add another listener
        // and double the calls.
        control->ValueChangeEvent.AddListener(engine::Action<float>::Method(this, &LuoSiAnimBase::HandleVextaAction));
    }
}

void LuoSiAnimBase::AnimPlay(engine::GameObject* targetGO) {
    // Makes the screw ready for another run; while the flag is set, reports of the control are
    // ignored.
    completed_ = false;
    if (targetGO && !targetGO->destroyed()) {
        target = targetGO->transform();
        DragItemActionStart(targetGO);
        // Its own sorting lets the tool be drawn apart from the order of the slot it is about to
        // be put under.
        targetGO->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(true);
        if (engine::Transform* park = ParkSlot()) {
            // The tool becomes a child of the slot first, so the local move to zero ends exactly
            // on the slot. With no slot it stays where it is and the control still appears.
            targetGO->transform()->SetParent(park, true);
            engine::Tweens::LocalMove(targetGO->transform(), {0, 0, 0}, kParkTime);
        }
    } else if (!row_.toolOptional) {
        engine::Log::Info("dragItem is null");
    }
    // Scheduled with or without a tool, at the moment the parking move ends.
    MySuperInvoke::Run(kParkTime, engine::Action<>::Method(this, &LuoSiAnimBase::Show));
}

void LuoSiAnimBase::Show() {
    if (RotatingTouchControl* control = rotatingTouchControl.Get()) {
        if (!row_.wrench) control->Play();
        MyUGUI::FadeWithRay(control, 1, kFadeTime);
        MyUGUI::ToTop(control->transform());
        control->gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
    }
    if (UIFrameAnim* frames = luoSiDaoAnim.Get()) MyUGUI::ToTop(frames->transform());
    if (!row_.wrench) {
        MyUGUI::FadeImmediate(target.Get(), 0);
        MyUGUI::FadeImmediate(luoSiDao.Get(), 1);
    }
    if (row_.crossFadeAtPark) {
        MyUGUI::Fade(luoSiFuShi.Get(), 1, kFadeTime);
        MyUGUI::Fade(luoSiCeShi.Get(), 0, kFadeTime);
    }
}

void LuoSiAnimBase::HandleVextaAction(float completion) {
    // The control may go on reporting after completion; without this check each such report would
    // finish the screw again.
    if (completed_) return;
    if (completion >= 1) {
        Complete();
        return;
    }
    // The key is paired with this object, so the limit is asked for per screw. A report that comes
    // too early is dropped, not queued.
    if (LimitExec::Instance()->IsUsable(kStepKey, kStepTime, this)) TurnStep();
}

void LuoSiAnimBase::TurnStep() {
    if (row_.wrench) {
        // The swing splits the step time: a quarter out, a half across, a quarter back.
        engine::Ref<engine::Transform> swing = dragItemRotateSlot;
        // The angles are targets, not additions: 0 to 25, across to -25 and back to 0, in 0.125,
        // 0.25 and 0.125 s. The sum is one kStepTime, so a swing is over when the next step is
        // allowed.
        engine::Tweens::LocalRotate(swing.Get(), {0, 0, kSwingAngle}, kStepTime / 4).OnComplete([swing] {
            engine::Tweens::LocalRotate(swing.Get(), {0, 0, -kSwingAngle}, kStepTime / 2).OnComplete([swing] {
                engine::Tweens::LocalRotate(swing.Get(), {0, 0, 0}, kStepTime / 4);
            });
        });
    } else if (UIFrameAnim* frames = luoSiDaoAnim.Get()) {
        frames->Play();
        engine::Ref<UIFrameAnim> ref(frames);
        // The frames run only for the length of a step, so the hand rests when the player stops
        // turning.
        MySuperInvoke::Run(kStepTime, engine::Action<>::Owned(this, [ref] {
                               if (UIFrameAnim* f = ref.Get()) f->Stop();
                           }));
    }
    // Adds to the present angle, so steps build up: three steps of 180 make one and a half turns,
    // and a negative turn loosens.
    MyUGUI::RotateAdd(luoSiFuShi.Get(), {0, 0, row_.turn}, kStepTime);
    MyPlaySound::Play("转螺丝", 0);
}

// Shared by the completion and the arrow's end, which may use different looks in one row. None
// changes nothing, which suits a row whose view was already switched at park time.
void LuoSiAnimBase::EndLookTo(EndLook look) {
    switch (look) {
        case EndLook::TopOutSideIn:
            MyUGUI::Fade(luoSiFuShi.Get(), 0, kFadeTime);
            MyUGUI::Fade(luoSiCeShi.Get(), 1, kFadeTime);
            break;
        case EndLook::TopInSideOut:
            MyUGUI::Fade(luoSiFuShi.Get(), 1, kFadeTime);
            MyUGUI::Fade(luoSiCeShi.Get(), 0, kFadeTime);
            break;
        case EndLook::ScaleBack:
            engine::Tweens::Scale(luoSiFuShi.Get(), 1.0f, kFadeTime);
            break;
        case EndLook::None:
            break;
    }
}

void LuoSiAnimBase::Complete() {
    // Set before anything else, so that reports arriving during the 0.1 s before GoOn are ignored
    // too.
    completed_ = true;
    // Completion can fall in the middle of a step, before that step's own timer has stopped the
    // frames.
    if (UIFrameAnim* frames = luoSiDaoAnim.Get()) frames->Stop();
    // Undoes the exchange made in Show. It has to come before GoOn, which hands control back to
    // the tool.
    if (!row_.wrench) {
        MyUGUI::FadeImmediate(target.Get(), 1);
        MyUGUI::FadeImmediate(luoSiDao.Get(), 0);
    }
    EndLookTo(row_.finish);
    ParticleManager::SmallSuccess(transform());
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(kGoOnDelay, engine::Action<>::Owned(this, [this] { GoOn(row_.fireFinEvent); }));
}

// The tool is released before finEvent fires, so listeners find it already going on.
void LuoSiAnimBase::GoOn(bool withFinEvent) {
    if (engine::Transform* tool = target.Get())
        if (auto* item = tool->gameObject()->GetComponent<DragItem>()) item->ContinueCtrl();
    if (withFinEvent) finEvent.Invoke();
    // Each flag in the row only makes HideWhenFinish count; with the flag off, the action always
    // happens. BanShouLuoSiAnim2 has hideByFlag on, soundByFlag off and HideWhenFinish false, so
    // it plays the sound but keeps its view.
    if (!row_.soundByFlag || HideWhenFinish) MyPlaySound::Play("daojuchuxian", 0);
    if (!row_.hideByFlag || HideWhenFinish)
        if (auto* view = gameObject()->GetComponent<ViewItemDisplay>()) view->Hide();
}

void LuoSiAnimBase::ArrowOrbitBtnEnd() {
    // A row with None as its arrow end doesn't support this ending at all. Otherwise the flag is
    // taken here, which also shuts out the control's reports during the two seconds.
    if (row_.arrowEnd == EndLook::None || completed_) return;
    completed_ = true;
    if (engine::Transform* driver = luoSiDao.Get())
        if (auto* frames = driver->gameObject()->GetComponent<UIFrameAnim>()) frames->Play();
    if (UIFrameAnim* frames = luoSiDaoAnim.Get()) frames->Play();
    // 720 degrees are the two full turns, whatever the sign of row_.turn.
    MyUGUI::Rotate(luoSiFuShi.Get(), {0, 0, 720}, kArrowTime);
    MyPlaySound::Play("转螺丝", 0);
    // Together with the sound just played this makes four, 0.5 s apart, filling the 2 s turn.
    for (float at : {0.5f, 1.0f, 1.5f})
        MySuperInvoke::Run(at, engine::Action<>::Owned(this, [] { MyPlaySound::Play("转螺丝", 0); }));
    MySuperInvoke::Run(kArrowTime, engine::Action<>::Owned(this, [this] {
                           if (UIFrameAnim* frames = luoSiDaoAnim.Get()) frames->Stop();
                           if (!row_.wrench) {
                               MyUGUI::FadeImmediate(target.Get(), 1);
                               MyUGUI::FadeImmediate(luoSiDao.Get(), 0);
                           }
                           EndLookTo(row_.arrowEnd);
                       }));
    // Passes false whatever row_.fireFinEvent says, so a screw finished by arrows never announces
    // it through finEvent.
    MySuperInvoke::Run(kArrowDoneDelay, engine::Action<>::Owned(this, [this] { GoOn(false); }));
}

void LuoSiAnimBase::Reflect(engine::TypeBuilder<LuoSiAnimBase>& t) {
    t.Method("HandleVextaAction", &LuoSiAnimBase::HandleVextaAction)
        .Method("ArrowOrbitBtnEnd", &LuoSiAnimBase::ArrowOrbitBtnEnd)
        .Method("Play", &LuoSiAnimBase::Play)
        .Method("Finish", &LuoSiAnimBase::Finish);
}
