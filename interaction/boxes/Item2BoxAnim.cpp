/*
 * Moves a dropped item into the box in steps chained by time, not by the end of a tween. AnimPlay
 * re-parents the item and starts the first move at once, then schedules the optional settling and
 * the closing. The delays reuse the tween durations, so changing a constant shifts both together.
 * Start supplies the default nodes that AnimPlay relies on.
 */
#include "interaction/boxes/Item2BoxAnim.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/boxes/TargetAnimSteps.h"
#include "interaction/drag/DragItem.h"

namespace {
constexpr float kDropSeconds = 0.2f;
constexpr float kSettleSeconds = 0.5f;
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void Item2BoxAnim::Start() {
    if (!startPos) startPos = transform();
    if (!content) content = transform();
}

void Item2BoxAnim::AnimPlay(engine::GameObject* targetGO) {
    // When Open returns false the item has not been moved here and no closing is scheduled.
    if (!boxanim::Open(*this, targetGO)) return;
    engine::Transform* item = targetGO->transform();
    if (auto* canvas = targetGO->GetComponent<engine::Canvas>()) canvas->SetOverrideSorting(false);
    item->SetParent(content.Get(), true);
    if (engine::Transform* start = startPos.Get()) engine::Tweens::Move(item, start->position(), kDropSeconds);

    engine::Ref<engine::GameObject> target(targetGO);
    // Read once so that the settling step and the closing time agree: 0.2 + 0.5 = 0.7 s with an
    // end position, 0.2 s without.
    const bool settles = static_cast<bool>(endPos);
    if (settles)
        MySuperInvoke::Run(kDropSeconds, engine::Action<>::Owned(this, [this, target] {
                               engine::GameObject* g = target.Get();
                               engine::Transform* end = endPos.Get();
                               // Either object may have been destroyed during the first 0.2 s,
                               // which is why references are looked up again here.
                               if (!g || !end) return;
                               engine::Tweens::Move(g->transform(), end->position(), kSettleSeconds);
                               engine::Tweens::Scale(g->transform(), 1.0f, kSettleSeconds);
                           }));
    // Not bound to the box through Owned, unlike the settling step. It checks both references
    // itself, so Close is reached even when the box is gone by then; only the home change, fades
    // and sound are skipped.
    MySuperInvoke::Run(settles ? kDropSeconds + kSettleSeconds : kDropSeconds, engine::Action<>([self = engine::Ref<Item2BoxAnim>(this), target] {
                           engine::GameObject* g = target.Get();
                           Item2BoxAnim* box = self.Get();
                           if (box && g)
                               if (DragItem* d = g->GetComponent<DragItem>()) d->ChangeParent(box->content.Get());
                           if (box) {
                               MyUGUI::Fade(box->displayItem.Get(), 1, kFadeSeconds);
                               MyUGUI::Fade(box->hideItem.Get(), 0, kFadeSeconds);
                               MyPlaySound::Play(box->soundName, 0);
                           }
                           boxanim::Close(g);
                       }));
}
