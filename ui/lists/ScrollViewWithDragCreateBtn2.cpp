/*
 * Prepares entries whose pulled-out copies are ScrollViewDragItem objects and hands the list's
 * drag messages to their templates. InitItem and InitPrefab convert an entry, also one prepared
 * earlier for DragBtn; Start then passes on the messages by way of the entries' children.
 */
#include "ui/lists/ScrollViewWithDragCreateBtn2.h"

#include "engine/core/Objects.h"
#include "engine/ui/ScrollRect.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragBtnCreater.h"
#include "ui/lists/ScrollViewDragItem.h"
#include "ui/lists/ScrollViewDragItemCreater.h"
#include "ui/lists/ScrollViewWithDragCreateBtn.h"

void ScrollViewWithDragCreateBtn2::Reflect(engine::TypeBuilder<ScrollViewWithDragCreateBtn2>& t) {
    t.Method("Play", &ScrollViewWithDragCreateBtn2::Play)
        .Method("Hide", &ScrollViewWithDragCreateBtn2::Hide)
        .Method("InitItem", &ScrollViewWithDragCreateBtn2::InitItem);
}

void ScrollViewWithDragCreateBtn2::Start() {
    if (!content.Get())
        if (auto* list = GetComponent<engine::ScrollRect>()) content = list->content.Get();
    engine::Transform* box = content.Get();
    if (!box) return;
    // A filled `items` is taken as it is; only an empty one is collected from the content's
    // children.
    if (items.empty())
        for (int i = 0; i < box->childCount(); ++i) items.emplace_back(box->GetChild(i)->gameObject());
    for (auto& ref : items) {
        engine::GameObject* entry = ref.Get();
        if (!entry) continue;
        // The argument true includes inactive children, which matters because
        // ScrollViewDragItemCreater deactivates its template in its own Start.
        if (auto* tpl = entry->GetComponentInChildren<ScrollViewDragItem>(true)) {
            tpl->dragStartMsg = dragStartMsg;
            tpl->dragEndMsg = dragEndMsg;
        }
    }
}

void ScrollViewWithDragCreateBtn2::Play() { listdrag::ShowView(this); }

void ScrollViewWithDragCreateBtn2::Hide() { listdrag::HideView(this); }

void ScrollViewWithDragCreateBtn2::InitItem(engine::GameObject* entry) {
    if (!entry) return;
    // The old source goes at once, so the entry does not answer a pull with two kinds of copy.
    if (auto* old = entry->GetComponent<DragBtnCreater>()) engine::DestroyImmediate(old);
    auto* creater = entry->GetOrAddComponent<ScrollViewDragItemCreater>();
    if (!creater->prafeb.Get()) creater->prafeb = listdrag::PrefabChild(entry);
    InitPrefab(entry, creater->prafeb.Get());
    listdrag::InitEntryButton(entry, clickMsg);
}

void ScrollViewWithDragCreateBtn2::InitPrefab(engine::GameObject* entry, engine::GameObject* tpl) {
    if (!entry || !tpl) return;
    listdrag::InitTemplateLook(entry, tpl);
    tpl->GetOrAddComponent<ScrollViewDragItem>();
    // PrefabChild may return a template that the other preparer gave a DragBtn; left there, it
    // would be duplicated into every copy.
    if (auto* btn = tpl->GetComponent<DragBtn>()) engine::DestroyImmediate(btn);
}
