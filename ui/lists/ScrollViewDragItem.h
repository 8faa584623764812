// A light drag copy pulled out of a list. SetActive stores the copy as the `value` of both messages,
// sends `dragStartMsg` and makes the copy follow the pointer (the first touch, else the mouse); the
// first frame without a held pointer ends the drag and sends `dragEndMsg` once. The copy stays where
// it was released: the receivers of the messages decide what becomes of it.
// `ActiveScrollViewDragItems` lists the copies from their first frame; ClearGroup destroys one group.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "foundation/messages/MyMessage.h"

class ScrollViewDragItem : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollViewDragItem, engine::Behaviour)
public:
    ScrollViewDragItem() = default;
    ScrollViewDragItem(const ScrollViewDragItem&) = default;

    std::string groupId;
    MyMessage dragStartMsg;
    MyMessage dragEndMsg;

    static inline std::vector<engine::Ref<ScrollViewDragItem>> ActiveScrollViewDragItems;

    void SetActive();
    void DragEnd();
    void InTrigger(engine::Vector3 position, engine::GameObject* target);
    static void ClearGroup(const std::string& id);

    bool active() const { return isActive; }

    static void Reflect(engine::TypeBuilder<ScrollViewDragItem>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void StoreSelf();
    bool isActive = false;
};
