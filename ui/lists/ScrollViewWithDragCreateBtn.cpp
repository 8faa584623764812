/*
 * Fits out list entries so that they can be clicked and pulled out as DragBtn copies. InitItem
 * secures a template first, hands it to InitPrefab for its look and drop target, then sets up the
 * entry itself. The helpers in `listdrag` hold the steps that do not depend on the kind of drag
 * copy, so changing one of them affects both list preparers.
 */
#include "ui/lists/ScrollViewWithDragCreateBtn.h"

#include "engine/ui/Image.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragBtnCreater.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/items/ItemSelectEffectBtn.h"
#include "ui/views/ViewItemDisplay.h"

namespace listdrag {

// The lookup by name makes repeated preparation reuse one template instead of adding another child
// each time.
engine::GameObject* PrefabChild(engine::GameObject* entry) {
    if (engine::Transform* child = entry->transform()->Find("prefab")) return child->gameObject();
    engine::GameObject* child = engine::GameObject::CreateUI("prefab", entry->transform());
    child->transform()->SetLocalPosition({0, 0, 0});
    child->transform()->SetLocalScale({1, 1, 1});
    return child;
}

void InitEntryButton(engine::GameObject* entry, const MyMessage& clickMsg) {
    auto* button = entry->GetOrAddComponent<ButtonWithEvent>();
    // The whole message is copied before its value is set; the other order would overwrite the
    // entry with the list's own value.
    button->clickMsg = clickMsg;
    button->clickMsg.value = entry;
    entry->GetOrAddComponent<GameObjectInfo>()->valueName = entry->name;
    entry->GetOrAddComponent<ItemSelectEffectBtn>();
}

void InitTemplateLook(engine::GameObject* entry, engine::GameObject* tpl) {
    auto* image = tpl->GetOrAddComponent<engine::Image>();
    // An entry without an Image leaves the template's sprite as it is.
    if (auto* own = entry->GetComponent<engine::Image>()) image->SetSprite(own->sprite());
    auto* from = dynamic_cast<engine::RectTransform*>(entry->transform());
    auto* to = dynamic_cast<engine::RectTransform*>(tpl->transform());
    if (from && to) to->SetSizeDelta(from->rect().size());
    tpl->GetOrAddComponent<GameObjectInfo>()->valueName = entry->name;
}

void ShowView(engine::Component* list) {
    if (auto* view = list->GetComponent<ViewItemDisplay>()) view->Show();
}

void HideView(engine::Component* list) {
    if (auto* view = list->GetComponent<ViewItemDisplay>()) view->Hide();
}

}  // namespace listdrag

void ScrollViewWithDragCreateBtn::Reflect(engine::TypeBuilder<ScrollViewWithDragCreateBtn>& t) {
    t.Method("Play", &ScrollViewWithDragCreateBtn::Play)
        .Method("Hide", &ScrollViewWithDragCreateBtn::Hide)
        .Method("InitItem", &ScrollViewWithDragCreateBtn::InitItem);
}

void ScrollViewWithDragCreateBtn::Play() { listdrag::ShowView(this); }

void ScrollViewWithDragCreateBtn::Hide() { listdrag::HideView(this); }

void ScrollViewWithDragCreateBtn::InitItem(engine::GameObject* entry) {
    if (!entry) return;
    auto* creater = entry->GetOrAddComponent<DragBtnCreater>();
    // A template already assigned to the creater is kept, whatever its name; only an empty
    // reference leads to the "prefab" child.
    if (!creater->prafeb.Get()) creater->prafeb = listdrag::PrefabChild(entry);
    InitPrefab(entry, creater->prafeb.Get());
    listdrag::InitEntryButton(entry, clickMsg);
}

void ScrollViewWithDragCreateBtn::InitPrefab(engine::GameObject* entry, engine::GameObject* tpl) {
    if (!entry || !tpl) return;
    listdrag::InitTemplateLook(entry, tpl);
    MyTriggerCheck check;
    check.targetTriggers = {gameObject()};
    // The whole check is replaced, so preparing an entry again discards trigger settings made on
    // its template by hand.
    tpl->GetOrAddComponent<DragBtn>()->myTriggerCheck = check;
}
