/*
 * Moves a dropped good to its destination and reports back when the movement is over. FallIntoBin
 * goes through an opening and then down, while SnapToPlace pulls the good onto its place; both end
 * the hint, take the good out of pointer input and start their timers together. The callback
 * handed in is how the calling game learns of the result, and it is not run when there is no good.
 */
#include "supermarket/goods/GoodsDrops.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/guide/Guide.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"

namespace goodsdrop {

void FallIntoBin(DragItemAnimLauncher* bin, engine::GameObject* good, engine::Transform* slot,
                 engine::Transform* startPos, engine::Transform* endPos, bool sound, engine::Action<> counted) {
    Guide::Instance()->End();
    if (!good) return;
    // Pointer input stays off from here on, so the good cannot be picked up again while it falls.
    good->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    bin->DragItemActionStart(good);
    // Gives up the good's own sorting, so it is drawn in the order of its new parents and can pass
    // behind parts of the bin.
    if (engine::Canvas* own = good->GetComponent<engine::Canvas>()) own->SetOverrideSorting(false);
    if (slot) good->transform()->SetParent(slot, true);
    // Without a start position the good stays where it is for this stage, and the fall still
    // begins after kToOpening.
    if (startPos) engine::Tweens::Move(good->transform(), startPos->position(), kToOpening);
    // Good and bottom may both be gone when the timer fires, so they are held as references and
    // checked again.
    engine::Ref<engine::GameObject> fallen(good);
    engine::Ref<engine::Transform> bottom(endPos);
    MySuperInvoke::Run(kToOpening, engine::Action<>::Owned(bin, [fallen, bottom, sound] {
                           engine::GameObject* g = fallen.Get();
                           engine::Transform* to = bottom.Get();
                           if (!g || !to) return;
                           engine::Tween fall = engine::Tweens::Move(g->transform(), to->position(), kFall);
                           if (sound) fall.OnComplete([] { MyPlaySound::Play("扔进垃圾箱"); });
                       }));
    // Counted from now, not from the end of the fall, so the callback is due after both stages
    // even if the fall had no bottom to go to.
    MySuperInvoke::Run(kToOpening + kFall, std::move(counted));
}

void SnapToPlace(DragItemAnimLauncher* place, engine::GameObject* good, engine::Action<> report) {
    Guide::Instance()->End();
    if (!good) return;
    place->DragItemActionStart(good);
    good->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    // Unlike in the bin, the good gets sorting of its own, so its place in the hierarchy no longer
    // decides its drawing order.
    good->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(true);
    // The good becomes a sibling of the place, not its child, and is then moved to the place's
    // position.
    good->transform()->SetParent(place->transform()->parent(), true);
    engine::Tweens::Move(good->transform(), place->transform()->position(), kSnap);
    MySuperInvoke::Run(kSnap, engine::Action<>::Owned(place, [place] {
                           ParticleManager::SmallSuccess(place->transform());
                           MyPlaySound::PlayDef(SoundName::SmallSuccess);
                       }));
    // The report comes kReport after the success effect, so the effect is seen before the game
    // moves on.
    MySuperInvoke::Run(kSnap + kReport, std::move(report));
}

// May return null, which callers have to check; the name passed in tells the log who asked.
ProgressBar* Bar(const char* who) {
    if (ProgressBar* bar = ProgressBar::Instance.Get()) return bar;
    engine::Log::Info(std::string(who) + ": no progress bar");
    return nullptr;
}

}  // namespace goodsdrop
