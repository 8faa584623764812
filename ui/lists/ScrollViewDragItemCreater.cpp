/*
 * Turns a pull across the list's scroll axis into a live drag copy. Start picks and hides the
 * template and registers HandleVextaAction with DragDirectionCheckBtn, which calls it once the
 * direction is judged.
 */
#include "ui/lists/ScrollViewDragItemCreater.h"

#include "engine/ui/ScrollRect.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "interaction/scrolldrag/ScrollDragTemplate.h"
#include "ui/lists/ScrollViewDragItem.h"

void ScrollViewDragItemCreater::Reflect(engine::TypeBuilder<ScrollViewDragItemCreater>& t) {
    t.Method("HandleVextaAction", &ScrollViewDragItemCreater::HandleVextaAction)
        .Method("EditorInit", &ScrollViewDragItemCreater::EditorInit);
}

void ScrollViewDragItemCreater::Start() {
    if (!prafeb.Get() && transform()->childCount() > 0) prafeb = transform()->GetChild(0)->gameObject();
    if (engine::GameObject* tpl = prafeb.Get()) tpl->SetActive(false);
    if (auto* list = GetComponentInParent<engine::ScrollRect>()) {
        // The list's axes override the configured flags: a purely vertical list gives vertical
        // false, horizontal true. A list scrolling both ways gets no listener. Without a
        // ScrollRect above, the flags keep their set values.
        isVerticalListener = !list->vertical;
        isHorizontalListener = !list->horizontal;
    }
    auto* check = gameObject()->GetOrAddComponent<DragDirectionCheckBtn>();
    const auto create = engine::Action<>::Method(this, &ScrollViewDragItemCreater::HandleVextaAction);
    if (isVerticalListener) check->AddVerticalListener(create);
    if (isHorizontalListener) check->AddHorizontalListener(create);
}

void ScrollViewDragItemCreater::HandleVextaAction() {
    engine::GameObject* copy = scrolldrag::CopyAtPointer(this, prafeb.Get(), "ScrollViewDragItemCreater");
    // Without a copy there is neither a drag nor a highlight.
    if (!copy) return;
    copy->GetOrAddComponent<ScrollViewDragItem>()->SetActive();
    scrolldrag::HighlightEntry(this);
}

void ScrollViewDragItemCreater::EditorInit() {
    if (prafeb.Get()) return;
    prafeb = scrolldrag::TemplateChild(this);
}
