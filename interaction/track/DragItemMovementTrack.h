// A drag item bound to a track: a polyline through the point nodes `movePosArray` (segment i joins
// point i and point i + 1). While held the item sits on the point of the track nearest the pointer,
// searched only among the segments next to the current one (`movePosIndex`), so it steps back at
// most one segment a frame and forward as long as each next segment is strictly nearer. A pointer
// farther than `maxDistance` canvas units from the track leaves the item where it is. `value`
// reports the progress: with one segment the projection's fraction along it, with more segments
// stepwise by segment (0 on the first, 1 on the last, index / (points - 2) between).
//
// Otherwise it is shaped like DragItem and does what it does (pick-up lifting with an own canvas at
// order 88, going home, targets through an ItemActionTrigger, the finish, marks and hints), except:
// the pictures UIIcon and DragImage are swapped only when both are set; there is no idle shake, no
// clamp rectangle and no delayed canvas switch at the release. Its one-item-at-a-time flag is its
// own: a held track item does not block a drag item, nor one of those a track item.
//
// Overridable in order: the set-up before the first frame (Start), DragStart, BackHomeSetting.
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

class DragItemMovementTrack : public engine::Behaviour, public ActionTriggerItem {
    ENGINE_COMPONENT(DragItemMovementTrack, engine::Behaviour)
public:
    DragItemMovementTrack() = default;
    DragItemMovementTrack(const DragItemMovementTrack&) = default;

    engine::Ref<engine::Transform> UIIcon;
    engine::Ref<engine::Transform> DragImage;
    bool AutoPlay = false;
    bool AutoBackWhenCancel = true;
    bool ShakeWhenDisable = true;
    engine::Event<> disableEvent;
    bool MarkWhenFinish = false;
    bool MarkWhenCall = false;
    engine::Ref<engine::Transform> mark;
    float backHomeTime = 0.2f;
    std::string backHomeSound = "";
    bool isActive = false;
    bool isInAction = false;
    engine::Event<> ChildActionStartEvent;
    engine::Event<> ChildActionStopEvent;
    bool isCanClick = false;
    engine::Event<> clickEvent;
    MyMessage clickMessage;
    bool autoCloseMousePos = true;
    engine::Vector3 touchOffsetPos;
    bool oneTimeOneDrag = false;
    bool playForever = false;
    engine::Ref<engine::ParticleSystem> dragEffect;
    engine::Ref<engine::Transform> movePosParent;  // its children become the points when the array is empty
    std::vector<engine::Ref<engine::Transform>> movePosArray;
    int movePosIndex = 0;     // the current segment
    float maxDistance = 50;   // canvas units; negative: no limit
    float value = 0;          // progress 0..1
    bool ChangeTopCanvasWhenDrag = true;
    bool HideUIWhenDrag = false;
    MyMessage finMsg;
    engine::Event<> finEvent;

    bool UseMark() const { return MarkWhenFinish || MarkWhenCall; }
    const std::vector<engine::Ref<engine::Canvas>>& changeOrderCanvasList();
    std::vector<engine::Ref<engine::Transform>>* targetTrans();

    void Play();
    virtual void DragStart();
    void DragEnd();
    void ClickOneTime();
    void BackHome() override;
    void BackHomeImmediate();
    // The home move: BackHomeAnimStart, the release and the move (a tween over `duration`, or at
    // once to the home parent's origin), then BackHomeAnimEnd after `duration`.
    virtual void BackHomeSetting(float duration);
    // The press unbound while the item goes home.
    void BackHomeAnimStart();
    // Home: pictures back (both or nothing), the mark when finished, the press bound again.
    void BackHomeAnimEnd();
    void ActionStart() override;
    void ContinueCtrl() override;
    void ActionEnd();
    void PlayNext() override;
    void ChangeTarget(engine::Transform* target);
    void ChangeTarget(const std::vector<engine::Transform*>& targets);
    void RemoveTarget(engine::Transform* target);
    void ChangeParent(engine::Transform* parentNew);
    // With AlignedCheckPoint the item-to-check-point offset is added once, so the check point lands
    // on the target.
    void MoveTo(engine::Transform* target, float duration, bool AlignedCheckPoint);
    void ShowMark();
    void ShowMark(engine::Vector3 startPos);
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
    // Some track item is held (the flag shared by track items only).
    static bool oneItemDraging();

    engine::Behaviour* ItemBehaviour() override { return this; }
    engine::Event<>& PickUpEvent() override { return ChildActionStartEvent; }
    engine::Event<>& ReleaseEvent() override { return ChildActionStopEvent; }

    static void Reflect(engine::TypeBuilder<DragItemMovementTrack>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    static engine::Vector3 PointerPosition();
    static void SetOneItemDraging(bool value);
    // Puts the item on the track nearest to the world point (see the class comment).
    void FollowTrack(engine::Vector3 world);
    engine::Canvas* OwnCanvas() const;
    void BindPress();
    void UnbindPress();
    bool BothPictures() const { return UIIcon && DragImage; }

    engine::Vector3 defPos_;
    bool isPickUp_ = false;
    engine::Ref<engine::Transform> oldParent_;
    std::vector<engine::Ref<engine::Canvas>> m_changeOrderCanvasList;
    engine::Ref<ItemActionTrigger> itemActionTrigger;
    engine::Vector3 lastTouchPos;
    bool isFinish_ = false;
    int lastSiblingIndex = 0;
    float moveDistance = 0;
    bool isBackHomeAniming_ = false;
};
