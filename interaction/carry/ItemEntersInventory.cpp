/*
 * Plays a good's way into the inventory as a chain of callbacks: Enter starts the move, AtOpening
 * continues it, Inside schedules the removal and FinishEntry closes it. Each link carries the
 * number its entry had when it began, and Current rejects it once a newer entry has started or
 * this one is finished. An undisturbed entry reaches the opening at 0.1 s, the inside at 0.2 s and
 * its removal at about 0.5 s.
 */
#include "interaction/carry/ItemEntersInventory.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/views/ViewItemDisplay.h"

using engine::Transform;

namespace {
constexpr float kStraightenSeconds = 0.2f;
constexpr float kSpinSeconds = 0.1f;
// Two turns of 180 degrees at 0.1 s each make one full turn in 0.2 s, the same time the
// straightening takes.
constexpr int kSpins = 2;
constexpr float kToOpeningSeconds = 0.1f;
constexpr float kInsideSeconds = 0.1f;
constexpr float kRemoveDelay = 0.3f;
}  // namespace

// Members left out of the list keep their defaults, so a copy starts idle with no tween or good. A
// new setting has to be added here by hand to be copied.
ItemEntersInventory::ItemEntersInventory(const ItemEntersInventory& o)
    : engine::Behaviour(o),
      Entranc(o.Entranc),
      Inner(o.Inner),
      soundName(o.soundName),
      finishEvent(o.finishEvent),
      effectPrafab(o.effectPrafab),
      effectDisplayPos(o.effectDisplayPos) {}

void ItemEntersInventory::Start() {
    if (!effectDisplayPos) effectDisplayPos = transform();
}

Transform* ItemEntersInventory::PlaceOr(const engine::Ref<Transform>& place, const char* what) const {
    if (Transform* t = place.Get()) return t;
    engine::Log::Warning(std::string("ItemEntersInventory: ") + gameObject()->name + " has no " + what);
    return transform();
}

void ItemEntersInventory::Enter(Transform* goods) {
    if (!goods || goods->gameObject()->destroyed()) return;
    // Closes the previous good's entry before the number changes, because FinishEntry accepts only
    // the current one. It does nothing when that entry is already finished. The same good entering
    // again restarts its animation without raising an event for the abandoned run.
    if (lastGoods.Get() != goods) FinishEntry(entry_);
    ++entry_;
    finished_ = false;
    lastGoods = goods;
    tweener1.Kill();
    tweener2.Kill();

    goods->SetParent(transform(), true);
    engine::Tweens::LocalRotate(goods, {0, 0, 0}, kStraightenSeconds);
    tweener1 = engine::Tweens::LocalRotate(goods, {0, 0, 180}, kSpinSeconds, engine::RotateMode::Add)
                   .SetLoops(kSpins, engine::LoopType::Incremental);
    const unsigned entry = entry_;
    // The callback holds a reference instead of a bare pointer, so it can tell when the inventory
    // was destroyed during the move.
    engine::Ref<ItemEntersInventory> self(this);
    tweener2 = engine::Tweens::Move(goods, PlaceOr(Entranc, "Entranc")->position(), kToOpeningSeconds).OnEnd([self, entry] {
        if (ItemEntersInventory* inv = self.Get()) inv->AtOpening(entry);
    });
}

void ItemEntersInventory::AtOpening(unsigned entry) {
    if (!Current(entry)) return;
    Transform* goods = lastGoods.Get();
    // The good was destroyed on the way; the entry is closed here so listeners still get their
    // event.
    if (!goods) {
        FinishEntry(entry);
        return;
    }
    if (!soundName.empty()) MyPlaySound::Play(soundName, 0);
    if (engine::GameObject* effect = effectPrafab.Get()) GameObjectTools::CreateEntity(effect, effectDisplayPos.Get());
    goods->SetParent(PlaceOr(Inner, "Inner"), true);
    engine::Ref<ItemEntersInventory> self(this);
    tweener2 = engine::Tweens::LocalMove(goods, {0, 0, 0}, kInsideSeconds).OnEnd([self, entry] {
        if (ItemEntersInventory* inv = self.Get()) inv->Inside(entry);
    });
}

void ItemEntersInventory::Inside(unsigned entry) {
    if (!Current(entry)) return;
    gameObject()->GetOrAddComponent<ViewItemDisplay>()->Hide();
    // With no good left to remove, the 0.3 s wait is skipped.
    if (!lastGoods) {
        FinishEntry(entry);
        return;
    }
    MySuperInvoke::Run(kRemoveDelay, engine::Action<>::Owned(this, [this, entry] { FinishEntry(entry); }));
}

void ItemEntersInventory::FinishEntry(unsigned entry) {
    if (!Current(entry)) return;
    // Marked finished before the event is raised, so a listener that starts the next Enter does
    // not close this entry again.
    finished_ = true;
    // Destroyed immediately so that listeners counting the remaining goods no longer find this
    // one.
    if (Transform* goods = lastGoods.Get()) engine::DestroyImmediate(goods->gameObject());
    finishEvent.Invoke();
}
