// The drag-and-drop item of every drag mini-game. It sits on a UI element: a press on the element
// (its PointerDown relay) picks it up; while the primary pointer button is held it follows the
// pointer (clamped to a rectangle when both corners are set); its ItemActionTrigger, on its own
// object or a child, tests the targets each frame and lets a reached target's animation play, which
// freezes the item with ActionStart and releases it with ContinueCtrl. On release the item goes home
// by tween (or stays where it was dropped); once the trigger has no target left the item finishes:
// `finMsg` is sent and `finEvent` raised, and with MarkWhenFinish its reward stars fly when it is home.
//
// While held the item is lifted: its own canvas (made at set-up with sorting order 88) switches
// override sorting on and the item is re-parented to the topmost ancestor of its hierarchy; release
// gives it back its parent, sibling index and sorting. Child canvases that override sorting are
// switched off while it is held so they draw with it.
//
// Overridable in order: the set-up before the first frame (Start), Play, DragStart, BackHomeSetting.
// Every internal call goes through them, so a subclass's version runs.
//
// The one-item-at-a-time flag is shared by every drag item of the running engine: set at a pick-up,
// cleared by any drag item's frame while the primary button is up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/messages/MyMessage.h"
#include "interaction/drag/ActionTriggerItem.h"

namespace engine {
class Canvas;
class ParticleSystem;
}  // namespace engine

class ItemActionTrigger;

class DragItem : public engine::Behaviour, public ActionTriggerItem {
    ENGINE_COMPONENT(DragItem, engine::Behaviour)
public:
    DragItem() = default;
    DragItem(const DragItem&) = default;

    engine::Ref<engine::Transform> UIIcon;     // shown while resting, hidden while held
    engine::Ref<engine::Transform> DragImage;  // shown while held, hidden while resting
    bool AutoPlay = false;
    bool AutoBackWhenCancel = true;  // on release go home; else stay where dropped
    bool ShakeWhenDisable = true;    // a press on an inactive item shakes it with the error sound
    bool ShakeWhenNoTouch = false;   // an active item shakes after 3 s without the pointer held
    engine::Event<> disableEvent;    // a press on an inactive item
    bool MarkWhenFinish = false;     // reward mark once the finished item is home
    bool MarkWhenCall = false;       // the item has a mark that ShowMark shows
    engine::Ref<engine::Transform> mark;  // looked up as the child "Mark" when empty
    float backHomeTime = 0.2f;
    std::string backHomeSound = "";
    bool isActive = false;    // can be picked up
    bool isInAction = false;  // a target animation runs: no following, no release
    engine::Event<> ChildActionStartEvent;  // at pick-up (the trigger arms)
    engine::Event<> ChildActionStopEvent;   // at release and at the finish (the trigger disarms)
    bool isCanClick = false;  // a press with less than 1 pixel of travel is a click
    engine::Event<> clickEvent;
    MyMessage clickMessage;
    bool autoCloseMousePos = true;   // sit on the pointer; else add touchOffsetPos
    engine::Vector3 touchOffsetPos;  // computed at each pick-up
    bool oneTimeOneDrag = false;     // no pick-up while another drag item is held
    bool playForever = false;        // never finishes
    engine::Ref<engine::ParticleSystem> dragEffect;  // shown and played while held
    engine::Ref<engine::Transform> leftTopPos;       // clamp rectangle, both corners needed
    engine::Ref<engine::Transform> rightBottomPos;
    bool ChangeTopCanvasWhenDrag = true;
    bool HideUIWhenDrag = false;  // hide the scene's main view while held
    MyMessage finMsg;             // sent at the finish; an empty target sends nothing
    engine::Event<> finEvent;

    // MarkWhenFinish or MarkWhenCall.
    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
    // Canvases on the item's object and below it (inactive ones too) that override sorting and are
    // not on the item's own object; rebuilt only while the cached list is empty.
    const std::vector<engine::Ref<engine::Canvas>>& changeOrderCanvasList();
    // The trigger's target list; nullptr (logged) without a trigger.
    std::vector<engine::Ref<engine::Transform>>* targetTrans();
    void SetTargetTrans(std::vector<engine::Ref<engine::Transform>> targets);

    // Activates the item and makes the pick-up the only run-time listener of the press event.
    virtual void Play();
    // ViewItemDisplay::Show, Play 0.5 s later.
    void PlayWithShow();
    // ViewItemDisplay::Show (only when not showing), Play 0.5 s later; the view hides at the finish.
    void PlayWithAnim();
    void Hide();
    // The pick-up (bound to the press event).
    virtual void DragStart();
    // Release: click test, canvases and parent restored, trigger disarmed.
    void DragEnd(float changeCanvasTime);
    void ClickOneTime();
    // Home sound, the home move over backHomeTime, and the finish when no target is left.
    void BackHome() override;
    void BackHomeImmediate();
    // The home move: unbinds the press, releases, tweens (or with 0 puts) the item home and, after
    // the duration, swaps the pictures back, shows the mark when finished and rebinds the press.
    virtual void BackHomeSetting(float duration);
    // A target animation starts: freeze the item and disarm its triggers.
    void ActionStart() override;
    // A target animation ended: unfreeze and let the trigger go on (or send the item home).
    void ContinueCtrl() override;
    void ActionEnd();
    // The finish (unless playForever), then ChildActionStopEvent.
    void PlayNext() override;
    void ChangeTarget(engine::Transform* target);
    void ChangeTarget(const std::vector<engine::Transform*>& targets);
    void RemoveTarget(engine::Transform* target);
    // New home parent; the home position becomes where the item is now.
    void ChangeParent(engine::Transform* parentNew);
    // Tweens the world position to the target's; with AlignedCheckPoint so that the trigger's check
    // point lands on the target.
    void MoveTo(engine::Transform* target, float duration, bool AlignedCheckPoint);
    // Three stars into the mark's parent, the mark fading in 2 s later.
    void ShowMark();
    void ShowMark(engine::Vector3 startPos);
    // ShowMark(), and the action 2.5 s later.
    void ShowMark(engine::Action<> action);
    void ShowGuide();
    void ShowGuideLoop();
    void HideGuideLoop();
    ItemActionTrigger* GetItemActionTrigger();
    ItemActionTrigger* AddActionTrigger();
    void AddTouchImage();

    bool isPickUp() const { return isPickUp_; }
    bool isFinish() const { return isFinish_; }
    bool isBackHomeAniming() const { return isBackHomeAniming_; }
    engine::Vector3 defPos() const { return defPos_; }
    engine::Transform* oldParent() const { return oldParent_.Get(); }
    // Some drag item is held (the shared one-item-at-a-time flag).
    static bool oneItemDraging();

    engine::Behaviour* ItemBehaviour() override { return this; }
    engine::Event<>& PickUpEvent() override { return ChildActionStartEvent; }
    engine::Event<>& ReleaseEvent() override { return ChildActionStopEvent; }

    static void Reflect(engine::TypeBuilder<DragItem>& t);

protected:
    void Awake() override;
    // The set-up before the first frame.
    void Start() override;
    void Update() override;

    // The pointer: the first touch when there is one, else the mouse.
    static engine::Vector3 PointerPosition();
    static void SetOneItemDraging(bool value);
    void Shake();
    engine::Canvas* OwnCanvas() const;
    void BindPress();
    void UnbindPress();
    // The key of the repeating hint from the item to its first target.
    std::string GuideLoopKey() const;

    engine::Vector3 defPos_;
    bool isPickUp_ = false;
    engine::Ref<engine::Transform> oldParent_;
    std::vector<engine::Ref<engine::Canvas>> m_changeOrderCanvasList;
    engine::Ref<ItemActionTrigger> itemActionTrigger;
    engine::Vector3 lastTouchPos;
    float lastTouchTime = 0;
    bool isFinish_ = false;
    int lastSiblingIndex = 0;
    float moveDistance = 0;
    bool isBackHomeAniming_ = false;
};
