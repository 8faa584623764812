/*
 * Takes the snapshot of an object that show and hide animations work from, and finds or adds the
 * group alpha component that both the snapshot and the views use.
 */
#include "ui/views/ViewItem.h"

#include "engine/ui/CanvasGroup.h"

ItemInfo::ItemInfo(engine::GameObject* obj) : go(obj) {
    if (!obj) return;
    engine::Transform* t = obj->transform();
    // The same split as in ViewItemDisplay::PlayAnimation, where only a RectTransform is moved.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(t))
        startPosition = rect->anchoredPosition3D();
    else
        startPosition = t->localPosition();
    startRotation = t->localEulerAngles();
    startScale = t->localScale();
    if (engine::CanvasGroup* group = GetCanvasGroup(obj)) startAlpha = group->alpha();
}

engine::CanvasGroup* ItemInfo::GetCanvasGroup(engine::GameObject* obj) {
    if (!obj || obj->destroyed()) return nullptr;
    return obj->GetOrAddComponent<engine::CanvasGroup>();
}

engine::CanvasGroup* ItemInfo::GetCanvasGroup(engine::Transform* node) {
    return node ? GetCanvasGroup(node->gameObject()) : nullptr;
}
