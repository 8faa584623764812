/*
 * Runs a connect-the-dots drawing whose whole progress is count, the index of the next point to
 * reach. Start has to come before Play, because it collects and numbers the points; Play resets
 * the count and opens the first point, and each DrawPoint moves on by one until Finish closes the
 * drawing. Guide, sparkle and fill all depend on the count, so the order of steps inside DrawPoint
 * matters.
 */
#include "interaction/lines/DragDrawLine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/tools/MethodExtensionForTransform.h"
#include "interaction/drag/DragItem.h"
#include "interaction/lines/DrawPointAnim.h"
#include "ui/particles/ParticleManager.h"

namespace {
constexpr float kFillSeconds = 0.2f;
}

// Written out to leave fillTween_ behind: a copy starts with an empty tween and so does not hold
// the one running on its source. A new member has to be added to this list by hand to be copied.
DragDrawLineBase::DragDrawLineBase(const DragDrawLineBase& o)
    : engine::Behaviour(o),
      lineImg(o.lineImg),
      count(o.count),
      pointCount(o.pointCount),
      dragItem(o.dragItem),
      drawPointAnims(o.drawPointAnims),
      liZiPrefab(o.liZiPrefab),
      finEvent(o.finEvent),
      liftItemCanvas_(o.liftItemCanvas_) {}

void DragDrawLineBase::Start() {
    // References from scene data or a copied drawing are dropped first, so no point is listed
    // twice.
    drawPointAnims.clear();
    for (DrawPointAnim* point : gameObject()->GetComponentsInChildren<DrawPointAnim>()) drawPointAnims.emplace_back(point);
    pointCount = static_cast<int>(drawPointAnims.size());
    for (int i = 0; i < pointCount; ++i)
        if (DrawPointAnim* point = PointAt(i)) point->SetNum(i + 1);
    if (engine::Image* line = lineImg.Get()) line->SetFillAmount(0);
}

DrawPointAnim* DragDrawLineBase::PointAt(int index) const {
    if (index < 0 || index >= static_cast<int>(drawPointAnims.size())) return nullptr;
    return drawPointAnims[index].Get();
}

std::vector<engine::Transform*> DragDrawLineBase::GetPosArray() const {
    return MethodExtensionForTransform::GetAllChild(transform());
}

void DragDrawLineBase::Play() {
    count = 0;
    if (pointCount <= 0) {
        Finish();
        return;
    }
    for (auto& p : drawPointAnims)
        if (DrawPointAnim* point = p.Get()) point->Show();
    ShowGuide();
    if (DragItem* item = dragItem.Get()) {
        std::vector<engine::Ref<engine::Transform>> targets;
        for (engine::Transform* child : GetPosArray()) targets.emplace_back(child);
        item->SetTargetTrans(std::move(targets));
        if (liftItemCanvas_)
            if (auto* canvas = item->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(true);
        item->Play();
    }
}

void DragDrawLineBase::DrawPoint() {
    // Without this check a late call would push the count past pointCount, fill beyond 1 and run
    // Finish again.
    if (IsFinish()) {
        engine::Log::Info("DragDrawLine: " + gameObject()->name + " has no point left to draw");
        return;
    }
    HideGuide();
    // Taken before the count moves on, since the sparkle belongs to the point just reached.
    DrawPointAnim* current = PointAt(count);
    if (engine::GameObject* prefab = liZiPrefab.Get()) {
        if (engine::GameObject* sparkle = GameObjectTools::CreateEntity(prefab, transform()->parent())) {
            sparkle->SetActive(true);
            if (current) sparkle->transform()->SetPosition(current->transform()->position());
            if (auto* effect = sparkle->GetComponentInChildren<engine::ParticleSystem>()) effect->Play();
        }
    }
    // Five points give 0, 0.25, 0.5, 0.75 and 1. The single point has its own case because the
    // divisor would be zero.
    const float fill = pointCount > 1 ? static_cast<float>(count) / static_cast<float>(pointCount - 1) : 1.0f;
    // Points can be reached less than 0.2 s apart; stopping the earlier fill keeps two tweens from
    // driving the same image.
    fillTween_.Kill();
    fillTween_ = engine::Tweens::FillAmount(lineImg.Get(), fill, kFillSeconds);
    // HideGuide above needs the old count and ShowGuide below the new one.
    ++count;
    if (count < pointCount) ShowGuide();
    else Finish();
}

void DragDrawLineBase::Finish() {
    ParticleManager::SmallSuccess(lineImg.Get() ? lineImg->transform() : nullptr);
    MyPlaySound::SmallSuccess();
    for (auto& p : drawPointAnims)
        if (DrawPointAnim* point = p.Get()) point->Hide();
    // Raised last, so listeners run after the points have been told to hide.
    finEvent.Invoke();
}

void DragDrawLineBase::ShowGuide() {
    if (DrawPointAnim* point = PointAt(count)) point->ShowGuide();
}

void DragDrawLineBase::HideGuide() {
    if (DrawPointAnim* point = PointAt(count)) point->HideGuide();
}
