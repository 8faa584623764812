/*
 * Lets the pointer carry an item along a polyline of points and reports in value how far along it
 * stands. A press reaches DragStart through the PointerDown relay; from then on Update calls
 * FollowTrack while the button is held, and on release goes to BackHome or DragEnd. BackHome runs
 * through DragEnd too, so the parent, sorting and raycast changes of DragStart are undone in one
 * place. isActive, isPickUp_ and isInAction decide whether a frame moves the item, and one service
 * flag is shared by the track items.
 */
#include "interaction/track/DragItemMovementTrack.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MathVector.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/CoordinateConversion.h"
#include "foundation/ui/PointerInput.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/guide/Guide.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/relays/PointerDown.h"
#include "ui/views/UIView.h"

using engine::Canvas;
using engine::CanvasGroup;
using engine::Transform;
using engine::Vector3;

namespace {
// Compared with the summed path of the pointer, not with its distance from the press, so a wiggle
// that returns to its start is no click.
constexpr float kClickTravel = 1.0f;  // pixels
constexpr float kMarkDelay = 2.0f;
constexpr float kMarkFade = 0.5f;
// Equals kMarkDelay + kMarkFade (2.0 + 0.5), so the action runs when the mark has faded in.
constexpr float kMarkActionDelay = 2.5f;
constexpr int kStarCount = 3;

// The flag shared by the track items of the running engine (apart from the drag items' one).
struct TrackItemShared : engine::Service {
    // Set by a pick-up and cleared by each item's Update when the button is up, so it needs no
    // owner.
    bool oneItemDraging = false;
};

void SetShown(Transform* node, bool shown) {
    if (!node) return;
    MyUGUI::FadeImmediate(node, shown ? 1.0f : 0.0f);
    node->gameObject()->SetActive(shown);
}
}  // namespace

bool DragItemMovementTrack::oneItemDraging() {
    return engine::Engine::Get().GetService<TrackItemShared>().oneItemDraging;
}

void DragItemMovementTrack::SetOneItemDraging(bool v) { engine::Engine::Get().GetService<TrackItemShared>().oneItemDraging = v; }

Vector3 DragItemMovementTrack::PointerPosition() { return pointer::ScreenPosition(); }

// ---------------------------------------------------------------- set-up

void DragItemMovementTrack::Awake() {
    GetItemActionTrigger();
    if (engine::ParticleSystem* effect = dragEffect.Get()) effect->gameObject()->SetActive(false);
}

void DragItemMovementTrack::Start() {
    // Only an empty array is filled from movePosParent; the child order then is the order of the
    // points along the track.
    if (movePosArray.empty())
        if (Transform* parent = movePosParent.Get())
            for (Transform* child : parent->Children()) movePosArray.emplace_back(child);
    if (UseMark()) {
        if (!mark) mark = transform()->Find("Mark");
        if (Transform* m = mark.Get()) MyUGUI::FadeImmediate(m, 0);
    }
    oldParent_ = transform()->parent();
    if (BothPictures()) {
        SetShown(UIIcon.Get(), true);
        MyUGUI::FadeWithRay(DragImage.Get(), 0, 0);
        DragImage->gameObject()->SetActive(false);
    }
    // Without AutoPlay the press is still bound, so that DragStart can answer it with the disabled
    // reaction while isActive is false.
    if (AutoPlay) {
        Play();
    } else {
        BindPress();
    }
    if (ChangeTopCanvasWhenDrag) {
        Canvas* canvas = gameObject()->GetOrAddComponent<Canvas>();
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(MyUGUI::kTopOrder);
        canvas->SetOverrideSorting(false);
        gameObject()->GetOrAddComponent<engine::GraphicRaycaster>();
    }
    defPos_ = transform()->localPosition();
}

// Looks on the object itself before its children. A miss is not remembered, so a trigger added
// later is found by the next call.
ItemActionTrigger* DragItemMovementTrack::GetItemActionTrigger() {
    if (ItemActionTrigger* cached = itemActionTrigger.Get()) return cached;
    ItemActionTrigger* found = GetComponent<ItemActionTrigger>();
    if (!found) found = GetComponentInChildren<ItemActionTrigger>();
    itemActionTrigger = found;
    return found;
}

ItemActionTrigger* DragItemMovementTrack::AddActionTrigger() {
    ItemActionTrigger* trigger = gameObject()->GetOrAddComponent<ItemActionTrigger>();
    if (!itemActionTrigger) itemActionTrigger = trigger;
    return trigger;
}

void DragItemMovementTrack::AddTouchImage() {
    if (gameObject()->GetComponent<engine::Image>()) return;
    gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
}

// Collected on first use and kept, because the filter reads overrideSorting, which DragStart
// switches off on these same canvases. An empty result is searched for again on the next call.
const std::vector<engine::Ref<Canvas>>& DragItemMovementTrack::changeOrderCanvasList() {
    if (m_changeOrderCanvasList.empty()) {
        std::vector<engine::Ref<Canvas>> list;
        for (Canvas* c : gameObject()->GetComponentsInChildren<Canvas>(true))
            if (c->overrideSorting() && c->gameObject() != gameObject()) list.emplace_back(c);
        m_changeOrderCanvasList = std::move(list);
    }
    return m_changeOrderCanvasList;
}

Canvas* DragItemMovementTrack::OwnCanvas() const { return gameObject()->GetComponent<Canvas>(); }

void DragItemMovementTrack::BindPress() {
    auto* relay = gameObject()->GetOrAddComponent<PointerDown>();
    MethodExtensionForVextaEvent::AddListener1Time(relay->trigger,
                                                   engine::Action<>::Method(this, &DragItemMovementTrack::DragStart));
}

void DragItemMovementTrack::UnbindPress() {
    if (auto* relay = gameObject()->GetComponent<PointerDown>())
        relay->trigger.RemoveListener(engine::Action<>::Method(this, &DragItemMovementTrack::DragStart));
}

// ---------------------------------------------------------------- play and pick-up

void DragItemMovementTrack::Play() {
    isActive = true;
    auto* relay = gameObject()->GetOrAddComponent<PointerDown>();
    MethodExtensionForVextaEvent::ChangeListener(relay->trigger,
                                                 engine::Action<>::Method(this, &DragItemMovementTrack::DragStart));
}

// The pick-up sound also plays for refused presses. An inactive item raises disableEvent and
// changes no drag state.
void DragItemMovementTrack::DragStart() {
    MyPlaySound::Play("拿物品", 0);
    if (!isActive) {
        if (ShakeWhenDisable) {
            Transform* icon = UIIcon.Get();
            MyUGUI::PunchRotation(icon ? icon : transform());
            MyPlaySound::PlayDef(SoundName::Error, 0);
        }
        disableEvent.Invoke();
        return;
    }
    // Tested before this item sets the flag below, or it would refuse itself.
    if (oneTimeOneDrag && oneItemDraging()) return;
    if (engine::ParticleSystem* effect = dragEffect.Get()) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    }
    lastTouchPos = PointerPosition();
    if (isCanClick) moveDistance = 0;
    SetOneItemDraging(true);
    // A tween from MoveTo or a return home writes the same position and would pull against the
    // pointer.
    engine::Tweens::Kill(transform(), false);
    if (BothPictures()) {
        SetShown(UIIcon.Get(), false);
        SetShown(DragImage.Get(), true);
    }
    isPickUp_ = true;
    ChildActionStartEvent.Invoke();
    // Pointer hits pass through the carried item, so what lies under it can receive them; DragEnd
    // turns this back.
    gameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    if (ChangeTopCanvasWhenDrag) {
        // Read before SetParent, since afterwards the index would count among the root's children.
        lastSiblingIndex = transform()->GetSiblingIndex();
        transform()->SetParent(MethodExtensionForTransform::GetRoot(transform()), true);
        // The nested canvases give up their own sorting so that they rise with the item's canvas,
        // the one that overrides during the drag.
        for (auto& c : changeOrderCanvasList())
            if (Canvas* canvas = c.Get()) canvas->SetOverrideSorting(false);
        if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(true);
    }
    if (HideUIWhenDrag) UIView::Hide();
    // As the drag item computes it: a world position less the pointer's canvas point.
    Vector3 world = transform()->position();
    engine::Vector2 ui = CoordinateConversion::Screen2UI(PointerPosition(), GetComponentInParent<Canvas>());
    // FollowTrack adds this when autoCloseMousePos is off. An item at (3, 2) with a canvas point
    // of (1, 1.5) gives (2, 0.5, 0).
    touchOffsetPos = {world.x - ui.x, world.y - ui.y, 0};
}

// ---------------------------------------------------------------- each frame

void DragItemMovementTrack::Update() {
    const bool held = engine::Input::GetMouseButton(0);
    // Runs ahead of the early return, so idle and inactive track items release the shared flag
    // too.
    if (!held) SetOneItemDraging(false);
    if (isInAction || !isActive || !isPickUp_) return;
    if (held) {
        const Vector3 pointer = PointerPosition();
        FollowTrack(CoordinateConversion::Screen2World(pointer));
        if (isCanClick) moveDistance += Vector3::Distance(pointer, lastTouchPos);
        lastTouchPos = pointer;
    } else if (AutoBackWhenCancel) {
        BackHome();
    } else {
        DragEnd();
    }
}

// Scans the segments from one before movePosIndex to one after it, so the item gets to a far
// stretch of track only through the segments between. The index moves during the scan and the
// window with it: from index 1 with distances 5, 4, 3, 1 for segments 0 to 3 the item reaches
// segment 3 in one call, while with 2, 4, 3, 1 it stops at 0. Fewer than two points leave no
// segment, and nothing happens.
void DragItemMovementTrack::FollowTrack(Vector3 w) {
    const int points = static_cast<int>(movePosArray.size());
    const int lastSegment = points - 2;
    bool examined = false;
    float best = 0;
    for (int i = 0; i <= lastSegment; ++i) {
        if (i < movePosIndex - 1 || i > movePosIndex + 1) continue;
        Transform* a = movePosArray[i].Get();
        Transform* b = movePosArray[i + 1].Get();
        if (!a || !b) continue;  // a point that is gone ends no segment
        const float d = MathVector3::PointToLineDistanceSegment(w, a->position(), b->position());
        if (!examined || d < best) {
            best = d;
            movePosIndex = i;
            examined = true;
        }
    }
    if (!examined) return;
    // A negative maxDistance means no limit. Otherwise it is scaled to world units: 100 with a
    // factor of 0.01 lets the item follow only below 1. Past it the position and value stay,
    // though movePosIndex has already been updated.
    if (maxDistance >= 0 && !(best < maxDistance * CoordinateConversion::UIDistance2World())) return;
    // Both points exist: movePosIndex was set in the scan only after they passed the null test.
    const Vector3 a = movePosArray[movePosIndex]->position();
    const Vector3 b = movePosArray[movePosIndex + 1]->position();
    const Vector3 onTrack = MathVector3::ProjectionOnLineSegment(w, a, b);
    transform()->SetPosition(onTrack);
    Vector3 local = transform()->localPosition();
    local.z = 0;
    if (!autoCloseMousePos) local = local + touchOffsetPos;
    transform()->SetLocalPosition(local);
    engine::Log::Info("movePosIndex:" + std::to_string(movePosIndex));
    if (lastSegment == 0) {
        // One segment: the fraction of the way along it.
        const float length = Vector3::Distance(a, b);
        value = length > 0 ? engine::Mathf::Clamp01(Vector3::Distance(a, onTrack) / length) : 0;
    } else if (movePosIndex == 0) {
        value = 0;
    } else if (movePosIndex == lastSegment) {
        value = 1;
    } else {
        // With several segments value goes in steps: five points make segments 0 to 3, with values
        // 0, 1/3, 2/3 and 1.
        value = static_cast<float>(movePosIndex) / static_cast<float>(lastSegment);
    }
}

// ---------------------------------------------------------------- release and home

void DragItemMovementTrack::DragEnd() {
    if (engine::ParticleSystem* effect = dragEffect.Get()) effect->gameObject()->SetActive(false);
    if (isCanClick && moveDistance < kClickTravel) ClickOneTime();
    if (HideUIWhenDrag) UIView::Show();
    if (ChangeTopCanvasWhenDrag) {
        for (auto& c : changeOrderCanvasList())
            if (Canvas* canvas = c.Get()) canvas->SetOverrideSorting(true);
        if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
        // Parent first, then index: lastSiblingIndex counts among the children of the old parent.
        transform()->SetParent(oldParent_.Get(), true);
        transform()->SetSiblingIndex(lastSiblingIndex);
    }
    gameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    isInAction = false;
    // Needed without ChangeTopCanvasWhenDrag too, because ContinueCtrl may have put the item under
    // the root.
    transform()->SetParent(oldParent_.Get(), true);
    isPickUp_ = false;
    ChildActionStopEvent.Invoke();
}

void DragItemMovementTrack::ClickOneTime() {
    clickEvent.Invoke();
    clickMessage.SendMessage();
    Guide::Instance()->End();
}

// An item whose trigger has no targets left counts as finished on its way home. PlayNext then
// raises ChildActionStopEvent again after DragEnd has, so listeners must stand a repeat.
void DragItemMovementTrack::BackHome() {
    if (!backHomeSound.empty()) MyPlaySound::Play(backHomeSound, 0);
    BackHomeSetting(backHomeTime);
    ItemActionTrigger* trigger = GetItemActionTrigger();
    if (trigger && trigger->targetTrans.empty()) PlayNext();
}

void DragItemMovementTrack::BackHomeImmediate() { BackHomeSetting(0); }

// The press stays unbound until BackHomeAnimEnd, which is scheduled for the length of the tweens.
// DragEnd has to come before the move, because the goal is a local position under the restored
// parent. A negative duration is scheduled as 0.
void DragItemMovementTrack::BackHomeSetting(float duration) {
    BackHomeAnimStart();
    DragEnd();
    if (duration > 0) {
        engine::Tweens::LocalMove(transform(), defPos_, duration);
        engine::Tweens::LocalRotate(transform(), Vector3{0, 0, 0}, duration);
    } else {
        transform()->SetLocalPosition({0, 0, 0});
        transform()->SetLocalEulerAngles({0, 0, 0});
    }
    MySuperInvoke::Run(duration < 0 ? 0 : duration, engine::Action<>::Method(this, &DragItemMovementTrack::BackHomeAnimEnd));
}

void DragItemMovementTrack::BackHomeAnimStart() {
    UnbindPress();
    isBackHomeAniming_ = true;
}

// Reverses the picture swap of DragStart only at the end of the way home, so the drag picture is
// the one seen travelling. The mark needs isFinish_, set by PlayNext.
void DragItemMovementTrack::BackHomeAnimEnd() {
    if (BothPictures()) {
        SetShown(UIIcon.Get(), true);
        SetShown(DragImage.Get(), false);
    }
    if (isFinish_ && MarkWhenFinish && mark) ShowMark();
    BindPress();
    isBackHomeAniming_ = false;
}

// ---------------------------------------------------------------- target animations

void DragItemMovementTrack::ActionStart() {
    // Halts following and release handling in Update until ActionEnd, ContinueCtrl or DragEnd
    // clears it.
    isInAction = true;
    if (ChangeTopCanvasWhenDrag)
        if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    for (ItemActionTrigger* trigger : gameObject()->GetComponentsInChildren<ItemActionTrigger>()) trigger->Setdeactive();
}

// Gives control back after a target animation without touching isPickUp_, so an item still held
// goes on following in the next Update.
void DragItemMovementTrack::ContinueCtrl() {
    isInAction = false;
    if (ChangeTopCanvasWhenDrag)
        if (Canvas* own = OwnCanvas()) own->SetOverrideSorting(false);
    gameObject()->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    transform()->SetParent(MethodExtensionForTransform::GetRoot(transform()), true);
    if (ItemActionTrigger* trigger = GetItemActionTrigger()) trigger->ContinueCtrl();
}

void DragItemMovementTrack::ActionEnd() { isInAction = false; }

// With playForever the item stays active and no finish is reported; the stop event is raised in
// both cases.
void DragItemMovementTrack::PlayNext() {
    if (!playForever) {
        isActive = false;
        isFinish_ = true;
        finMsg.SendMessage();
        finEvent.Invoke();
    }
    ChildActionStopEvent.Invoke();
}

// ---------------------------------------------------------------- targets and parent

std::vector<engine::Ref<Transform>>* DragItemMovementTrack::targetTrans() {
    ItemActionTrigger* trigger = GetItemActionTrigger();
    if (!trigger) {
        engine::Log::Info("itemActionTrigger is null");
        return nullptr;
    }
    return &trigger->targetTrans;
}

void DragItemMovementTrack::ChangeTarget(Transform* target) {
    auto* list = targetTrans();
    if (!list) return;
    list->clear();
    list->emplace_back(target);
}

void DragItemMovementTrack::ChangeTarget(const std::vector<Transform*>& targets) {
    auto* list = targetTrans();
    if (!list) return;
    list->clear();
    for (Transform* t : targets) list->emplace_back(t);
}

// Also drops entries whose target is gone, so a null argument just purges the list: [A, gone, B,
// A] without A becomes [B]. Going backwards keeps the indices still to be visited valid after an
// erase.
void DragItemMovementTrack::RemoveTarget(Transform* target) {
    auto* list = targetTrans();
    if (!list) return;
    std::vector<engine::Ref<Transform>> copy = *list;
    for (size_t i = copy.size(); i-- > 0;) {
        if (!copy[i]) {
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (target && copy[i].Get() == target) {
            copy.erase(copy.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Log::Info("remove item");
        }
    }
    *list = std::move(copy);
}

// Takes the present place under the new parent as home; oldParent_ and defPos_ must change
// together, as the position is local to that parent.
void DragItemMovementTrack::ChangeParent(Transform* parentNew) {
    oldParent_ = parentNew;
    transform()->SetParent(parentNew, true);
    defPos_ = transform()->localPosition();
}

void DragItemMovementTrack::MoveTo(Transform* target, float duration, bool AlignedCheckPoint) {
    if (!target) {
        engine::Log::Info("MoveTo: target is null");
        return;
    }
    Vector3 destination = target->position();
    if (AlignedCheckPoint) {
        auto* trigger = GetComponentInChildren<ItemActionTrigger>();
        if (!trigger) {
            engine::Log::Info("itemActionTrigger is null");
            return;
        }
        Transform* cp = trigger->checkPoint.Get();
        if (!cp) cp = transform();
        // Shifts the goal so that the check point, not the item's own position, lands on the
        // target: item (5, 5), check point (6, 5) and target (10, 8) give the destination (9, 8).
        // Without a check point the offset is zero.
        const Vector3 offset = transform()->position() - cp->position();
        destination.x += offset.x;
        destination.y += offset.y;
    }
    engine::Tweens::Move(transform(), destination, duration);
}

// ---------------------------------------------------------------- mark and hints

void DragItemMovementTrack::ShowMark() { ShowMark(engine::Action<>()); }

void DragItemMovementTrack::ShowMark(Vector3 startPos) {
    Transform* m = mark.Get();
    if (!m) {
        engine::Log::Info("Missing mark:" + gameObject()->name);
        return;
    }
    MarkDisplayEffect::Instance()->Create(startPos, m->parent(), kStarCount);
    // Held as a Ref, since the mark can be destroyed during the delay.
    engine::Ref<Transform> markRef(m);
    MySuperInvoke::Run(kMarkDelay, engine::Action<>::Owned(m, [markRef] {
                           if (Transform* node = markRef.Get()) {
                               node->gameObject()->SetActive(true);
                               MyUGUI::Fade(node, 1, kMarkFade);
                           }
                       }));
}

void DragItemMovementTrack::ShowMark(engine::Action<> action) {
    Transform* m = mark.Get();
    if (!m) {
        engine::Log::Info("Missing mark:" + gameObject()->name);
        return;
    }
    MarkDisplayEffect::Instance()->Create(m->parent(), kStarCount);
    engine::Ref<Transform> markRef(m);
    MySuperInvoke::Run(kMarkDelay, engine::Action<>::Owned(m, [markRef] {
                           if (Transform* node = markRef.Get()) {
                               node->gameObject()->SetActive(true);
                               MyUGUI::Fade(node, 1, kMarkFade);
                           }
                       }));
    if (action) MySuperInvoke::Run(kMarkActionDelay, std::move(action));
}

void DragItemMovementTrack::ShowGuide() {
    if (ItemActionTrigger* trigger = GetItemActionTrigger()) trigger->ShowGuide();
    else engine::Log::Info("itemActionTrigger is null");
}

void DragItemMovementTrack::ShowGuideLoop() {
    ItemActionTrigger* trigger = GetItemActionTrigger();
    if (!trigger) {
        engine::Log::Info("itemActionTrigger is null");
        return;
    }
    if (trigger->targetTrans.empty() || !trigger->targetTrans.front()) return;
    // The key is built from the object's name and must match the one in HideGuideLoop; items of
    // the same name share it, and a rename in between loses it.
    Guide::Instance()->CreateAtLoop(transform(), trigger->targetTrans.front().Get(), gameObject()->name + "_DragItemGuide");
}

void DragItemMovementTrack::HideGuideLoop() { Guide::Instance()->Cancel(gameObject()->name + "_DragItemGuide"); }

// ShowMark is overloaded, so the cast picks the version without arguments.
void DragItemMovementTrack::Reflect(engine::TypeBuilder<DragItemMovementTrack>& t) {
    t.Method("Play", &DragItemMovementTrack::Play)
        .Method("DragStart", &DragItemMovementTrack::DragStart)
        .Method("DragEnd", &DragItemMovementTrack::DragEnd)
        .Method("ClickOneTime", &DragItemMovementTrack::ClickOneTime)
        .Method("BackHome", &DragItemMovementTrack::BackHome)
        .Method("BackHomeImmediate", &DragItemMovementTrack::BackHomeImmediate)
        .Method("BackHomeSetting", &DragItemMovementTrack::BackHomeSetting)
        .Method("BackHomeAnimStart", &DragItemMovementTrack::BackHomeAnimStart)
        .Method("BackHomeAnimEnd", &DragItemMovementTrack::BackHomeAnimEnd)
        .Method("ActionStart", &DragItemMovementTrack::ActionStart)
        .Method("ContinueCtrl", &DragItemMovementTrack::ContinueCtrl)
        .Method("ActionEnd", &DragItemMovementTrack::ActionEnd)
        .Method("PlayNext", &DragItemMovementTrack::PlayNext)
        .Method("ShowMark", static_cast<void (DragItemMovementTrack::*)()>(&DragItemMovementTrack::ShowMark))
        .Method("ShowGuide", &DragItemMovementTrack::ShowGuide)
        .Method("ShowGuideLoop", &DragItemMovementTrack::ShowGuideLoop)
        .Method("HideGuideLoop", &DragItemMovementTrack::HideGuideLoop)
        .Method("AddTouchImage", &DragItemMovementTrack::AddTouchImage);
}
