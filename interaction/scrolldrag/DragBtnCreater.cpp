/*
 * Starts a drag copy from a list entry when a press is judged to go across the list. Start hides
 * the template, derives the listener flags from the parent list and subscribes HandleVextaAction
 * to the direction check, which later calls it to make the copy.
 */
#include "interaction/scrolldrag/DragBtnCreater.h"

#include "engine/ui/ScrollRect.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "interaction/scrolldrag/ScrollDragTemplate.h"

void DragBtnCreater::Reflect(engine::TypeBuilder<DragBtnCreater>& t) {
    t.Method("HandleVextaAction", &DragBtnCreater::HandleVextaAction).Method("EditorInit", &DragBtnCreater::EditorInit);
}

void DragBtnCreater::Start() {
    if (!prafeb.Get() && transform()->childCount() > 0) prafeb = transform()->GetChild(0)->gameObject();
    if (engine::GameObject* tpl = prafeb.Get()) tpl->SetActive(false);
    if (auto* list = GetComponentInParent<engine::ScrollRect>()) {
        isVerticalListener = !list->vertical;
        isHorizontalListener = !list->horizontal;
    }
    auto* check = gameObject()->GetOrAddComponent<DragDirectionCheckBtn>();
    // Each direction is added when the opposite flag is off. A two-way list clears both flags and
    // gets both listeners; a fixed list sets both and gets none.
    if (!isHorizontalListener) check->AddVerticalListener(engine::Action<>::Method(this, &DragBtnCreater::HandleVextaAction));
    if (!isVerticalListener) check->AddHorizontalListener(engine::Action<>::Method(this, &DragBtnCreater::HandleVextaAction));
}

void DragBtnCreater::HandleVextaAction() {
    engine::GameObject* copy = scrolldrag::CopyAtPointer(this, prafeb.Get(), "DragBtnCreater");
    if (!copy) return;
    // Without this the copy's Update returns at once and it would not follow the pointer.
    copy->GetOrAddComponent<DragBtn>()->SetActive();
    scrolldrag::HighlightEntry(this);
}

void DragBtnCreater::EditorInit() {
    if (prafeb.Get()) return;
    prafeb = scrolldrag::TemplateChild(this);
}
