/*
 * Moves the doll between a normal and a zoomed pose when the category changes. OnDressUpEvent
 * sorts the category with IsZoomType, and both poses go through TweenTo, which starts a scale and
 * a position tween of equal length. Item changes and other events leave the pose alone.
 */
#include "DressUpSystem/model/ModelScaleController.h"

#include "engine/tween/Tweens.h"

void ModelScaleController::Start() { targetRect = dynamic_cast<engine::RectTransform*>(transform()); }

bool ModelScaleController::IsZoomType(DressType t) {
    switch (t) {
        case DressType::Hair:
        case DressType::Eyebrow:
        case DressType::EyeShadow:
        case DressType::Eyelash:
        case DressType::Pupil:
        case DressType::Earring:
        case DressType::Necklace: return true;
        default: return false;
    }
}

void ModelScaleController::OnDressUpEvent(const DressUpEvent& event) {
    if (event.EventName != "ChangeType") return;
    if (IsZoomType(event.dressType)) {
        ToZoom();
    } else {
        ToNormal();
    }
}

void ModelScaleController::ToZoom() { TweenTo(zoomScale, zoomPos); }

void ModelScaleController::ToNormal() { TweenTo(normalScale, normalPos); }

void ModelScaleController::TweenTo(engine::Vector3 scale, engine::Vector3 pos) {
    engine::RectTransform* rt = targetRect.Get();
    // Start leaves this empty when the component's transform is no RectTransform; the zoom then
    // does nothing.
    if (!rt) return;
    engine::Tweens::Scale(rt, scale, durationTime);
    // Only x and y of the position are used.
    engine::Tweens::AnchorMove(rt, {pos.x, pos.y}, durationTime);
}

void ModelScaleController::Reflect(engine::TypeBuilder<ModelScaleController>& t) {
    t.Method("ToZoom", &ModelScaleController::ToZoom);
    t.Method("ToNormal", &ModelScaleController::ToNormal);
}
