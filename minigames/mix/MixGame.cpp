/*
 * Plays a chain of stars, one waiting at a time. CreateStar places a star, adds it to the
 * trigger's targets and listens to its finEvent; that event runs AddScore, which either places the
 * next star or starts the delayed ending. `starCount` counts stars placed and `counted_` stars
 * reached, while `liveStar_` is the one still waiting, so that Play can clear it away when a game
 * is started again.
 */
#include "minigames/mix/MixGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "foundation/messages/MyMessage.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
// Null for a missing stick as well as for one without a view; callers then skip the wait for its
// show or hide animation.
ViewItemDisplay* StickView(DragItem* stick) {
    return stick ? stick->gameObject()->GetComponent<ViewItemDisplay>() : nullptr;
}
}  // namespace

void MixGame::Start() { GameObjectTools::SetActive(guide.Get(), false); }

void MixGame::Play() {
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->ShowWithZero();
    value = 0;
    starCount = 0;
    counted_ = 0;
    // A star left from a game cut short is no longer a target.
    if (engine::GameObject* old = liveStar_.Get()) {
        if (ItemActionTrigger* trigger = starActionTrigger.Get()) {
            auto& targets = trigger->targetTrans;
            engine::Ref<engine::Transform> t(old->transform());
            targets.erase(std::remove(targets.begin(), targets.end(), t), targets.end());
        }
        engine::Destroy(old);
    }
    liveStar_ = {};
    // The launcher is required because its finEvent is what calls AddScore; a star without it
    // could never be counted.
    const bool usableStar = starPrefab.Get() && starPrefab->GetComponent<DragItemAnimLauncher>();
    // Checked before any star is placed, since the ring size and starCountMax both serve as
    // divisors later. Listeners still get finEvent, but there is no burst.
    if (starPosArray.empty() || !usableStar || starCountMax < 1) {
        engine::Log::Error("MixGame: no star ring, no star template or no stars to play");
        EndGame(false);
        return;
    }
    // The remainder keeps the start inside a short ring: 8 nodes start at 3, 2 nodes at 3 % 2 = 1.
    starPosIndex = kFirstPosIndex % static_cast<int>(starPosArray.size());
    if (ViewItemDisplay* view = StickView(jiaoBanBang.Get())) {
        view->Show();
        // The stick can be dragged only after its show animation; the first star does not wait for
        // it.
        MySuperInvoke::Run(kStickDelay, engine::Action<>::Owned(this, [this] { StartStick(); }));
    } else {
        StartStick();
    }
    CreateStar();
    GameObjectTools::SetActive(guide.Get(), true);
}

void MixGame::StartStick() {
    if (DragItem* stick = jiaoBanBang.Get()) stick->Play();
}

void MixGame::CreateStar() {
    if (starCount >= starCountMax || starPosArray.empty()) return;
    engine::GameObject* star = GameObjectTools::CreateEntity(starPrefab.Get(), transform());
    if (!star) return;
    star->SetActive(true);
    if (engine::Transform* at = starPosArray[starPosIndex].Get()) star->transform()->SetPosition(at->position());
    if (auto* launcher = star->GetComponent<DragItemAnimLauncher>())
        launcher->finEvent.AddListener(engine::Action<>::Method(this, &MixGame::AddScore));
    if (ItemActionTrigger* trigger = starActionTrigger.Get()) trigger->targetTrans.emplace_back(star->transform());
    liveStar_ = star;
    // Wraps round the ring: with 8 nodes the stars go to 3, 4, 5, 6, 7, 0 and so on.
    starPosIndex = (starPosIndex + 1) % static_cast<int>(starPosArray.size());
    ++starCount;
}

void MixGame::AddScore() {
    // A reached MixStarItem destroys itself after its flight, so it is forgotten here and a new
    // Play will not cut that flight short.
    liveStar_ = {};
    // With 20 stars each adds 0.05, so the bar stands at about 0.25 after the fifth.
    value += 1.0f / static_cast<float>(starCountMax);
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->UpdateValue(value, kBarTime);
    MyMessage::SendMessageOneTime(mianHuDisplay.Get(), "Show", "", engine::Value(value));
    // The end is decided by the whole-number count, because the summed float may land slightly
    // beside 1.
    if (++counted_ < starCountMax) {
        CreateStar();
        return;
    }
    MySuperInvoke::Run(kBarTime, engine::Action<>::Owned(this, [] {
                           if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Hide(false);
                       }));
    if (DragItem* stick = jiaoBanBang.Get()) stick->BackHome();
    // Counted from the last star, the bar hides at 0.2 s, the stick's view at 0.5 s, and Finish
    // follows at 0.5 + 0.8 = 1.3 s; without a view Finish comes at 0.5 s.
    MySuperInvoke::Run(kFinishDelay, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* view = StickView(jiaoBanBang.Get())) {
                               view->Hide();
                               MySuperInvoke::Run(kStickDelay, engine::Action<>::Owned(this, [this] { Finish(); }));
                           } else {
                               Finish();
                           }
                       }));
}

// Ends at once, without the waits of AddScore; Play uses it when there is nothing to play.
void MixGame::EndGame(bool withBurst) {
    if (ProgressBar* bar = ProgressBar::Instance.Get()) bar->Hide(false);
    if (DragItem* stick = jiaoBanBang.Get()) stick->BackHome();
    GameObjectTools::SetActive(guide.Get(), false);
    finEvent.Invoke();
    if (withBurst) ParticleManager::BigSuccess();
}

// Leaves the bar and the stick alone, as AddScore has already dealt with both.
void MixGame::Finish() {
    GameObjectTools::SetActive(guide.Get(), false);
    finEvent.Invoke();
    ParticleManager::BigSuccess();
}

void MixGame::Reflect(engine::TypeBuilder<MixGame>& t) {
    t.Method("Play", &MixGame::Play)
        .Method("CreateStar", &MixGame::CreateStar)
        .Method("AddScore", &MixGame::AddScore)
        .Method("Finish", &MixGame::Finish);
}
