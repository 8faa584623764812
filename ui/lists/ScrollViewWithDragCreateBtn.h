// Prepares the entries of a list for being pulled out: InitItem makes an entry a DragBtn source
// (DragBtnCreater with the template child "prefab"), a click button sending a copy of `clickMsg`
// whose value is the entry, and a named item (GameObjectInfo with the entry's name, selection
// highlight). The template gets the entry's picture and size, the entry's name and a DragBtn aimed at
// the list's own object. Play and Hide show and hide the list's ViewItemDisplay.
#pragma once

#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

class ScrollViewWithDragCreateBtn : public engine::Behaviour {
    ENGINE_COMPONENT(ScrollViewWithDragCreateBtn, engine::Behaviour)
public:
    ScrollViewWithDragCreateBtn() = default;
    ScrollViewWithDragCreateBtn(const ScrollViewWithDragCreateBtn&) = default;

    MyMessage clickMsg;

    void Play();
    void Hide();
    void InitItem(engine::GameObject* entry);
    void InitPrefab(engine::GameObject* entry, engine::GameObject* tpl);

    static void Reflect(engine::TypeBuilder<ScrollViewWithDragCreateBtn>& t);
};

namespace listdrag {

// The steps both list preparers share.
// The entry's template child "prefab", made when missing.
engine::GameObject* PrefabChild(engine::GameObject* entry);
// The entry's click button (sending a copy of `clickMsg` with the entry as value), its GameObjectInfo
// and its selection highlight.
void InitEntryButton(engine::GameObject* entry, const MyMessage& clickMsg);
// The template's image with the entry's picture, its size and its GameObjectInfo.
void InitTemplateLook(engine::GameObject* entry, engine::GameObject* tpl);
void ShowView(engine::Component* list);
void HideView(engine::Component* list);

}  // namespace listdrag
