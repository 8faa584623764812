// A stand-alone action trigger of the same shape as ItemActionTrigger (not derived from it): a
// one-time radius factor of 1.5, no skipped entries, at most one hit or completed rub per frame,
// and a hit that only freezes the drag item and raises `triggerEvent` (no launcher plays, no
// finMsg, no hit count). The second target set is kept for scene data; nothing reads it.
//
// Overridable in order: the per-frame test (Update) and SetActive.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "interaction/drag/DragEvents.h"

class DragItem;

class ItemActionTrigger4 : public engine::Behaviour {
    ENGINE_COMPONENT(ItemActionTrigger4, engine::Behaviour)
public:
    ItemActionTrigger4() = default;
    ItemActionTrigger4(const ItemActionTrigger4&) = default;

    std::vector<engine::Ref<engine::Transform>> targetTrans;
    bool IsTriggerInOrder = false;
    float distance = 50;
    engine::Ref<engine::Transform> checkPoint;
    bool isShowGuide = true;
    bool guideTypeIsHand = false;
    GameObjectEvent triggerEvent;
    engine::Ref<DragItem> parentDragItem;
    bool isActive = false;
    bool is1Time1Target = true;
    bool isBackHomeWhenFinish = true;
    std::vector<engine::Ref<engine::Transform>> targetTrans2;
    bool IsTriggerInOrder2 = false;
    float distance2 = 50;
    engine::Ref<engine::Transform> checkPoint2;
    bool is1Time1Target2 = true;
    bool isBackHomeWhenFinish2 = true;

    virtual void SetActive();
    void Setdeactive();
    void ContinueCtrl();
    void ShowGuide();
    // Disarms, freezes the drag item, raises triggerEvent and removes the entry.
    void ActionStart(int index);
    void AddPoint();

    static void Reflect(engine::TypeBuilder<ItemActionTrigger4>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void DropMissingTargets();

    engine::Vector2 lastPos_;
    bool warnedNoDragItem_ = false;
};
