// The list preparer that pulls ScrollViewDragItem copies out of its entries: InitItem makes an entry
// a ScrollViewDragItemCreater source (in place of a DragBtnCreater) with the template child
// "prefab", a click button and a named item; the template gets the entry's picture, size and name
// and a ScrollViewDragItem (no DragBtn). At start every entry's copy template receives the list's
// `dragStartMsg` and `dragEndMsg`, so every copy made later carries its own duplicate of them.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ScrollViewWithDragCreateBtn2 : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollViewWithDragCreateBtn2, engine::Behaviour)
public:
    ScrollViewWithDragCreateBtn2() = default;
    ScrollViewWithDragCreateBtn2(const ScrollViewWithDragCreateBtn2&) = default;

    MyMessage clickMsg;
    std::vector<engine::Ref<engine::GameObject>> items;
    MyMessage dragStartMsg;
    MyMessage dragEndMsg;

    void Play();
    void Hide();
    void InitItem(engine::GameObject* entry);
    void InitPrefab(engine::GameObject* entry, engine::GameObject* tpl);

    static void Reflect(engine::TypeBuilder<ScrollViewWithDragCreateBtn2>& t);

protected:
    void Start() override;

private:
    engine::Ref<engine::Transform> content;
};
