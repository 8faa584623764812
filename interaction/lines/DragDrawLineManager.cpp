/*
 * Runs a list of drawings as a chain that drives itself: PlayNext starts the next living drawing
 * and subscribes itself to that drawing's finish, until the list runs out and Finish takes over.
 * `index` is the only record of progress. Start has to run before Play, since it fills the list
 * and the slot that Finish returns the item to.
 */
#include "interaction/lines/DragDrawLineManager.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "interaction/drag/DragItem.h"
#include "interaction/lines/DragDrawLine.h"

namespace {
constexpr float kItemDelay = 0.1f;
constexpr float kHomeSeconds = 0.5f;
}  // namespace

void DragDrawLineManager::Start() {
    dragDrawLines.clear();
    for (DragDrawLine* line : gameObject()->GetComponentsInChildren<DragDrawLine>()) dragDrawLines.emplace_back(line);
    if (DragItem* item = dragItem.Get()) dragItemSlot = item->transform()->parent();
}

void DragDrawLineManager::Play() {
    // PlayNext counts up before it looks, so -1 makes drawing 0 the first.
    index = -1;
    PlayNext();
}

void DragDrawLineManager::PlayNext() {
    DragDrawLine* line = nullptr;
    // Steps over entries whose drawing is gone. With three drawings and the second destroyed,
    // index goes from 0 to 2, and the following call reaches 3 and finishes. An empty list
    // finishes at once.
    while (!line) {
        ++index;
        if (index >= static_cast<int>(dragDrawLines.size())) {
            Finish();
            return;
        }
        line = dragDrawLines[index].Get();
    }
    line->Play();
    MethodExtensionForVextaEvent::AddListener1Time(line->finEvent,
                                                   engine::Action<>::Method(this, &DragDrawLineManager::PlayNext));
    engine::Ref<DragDrawLine> lineRef(line);
    MySuperInvoke::Run(kItemDelay, engine::Action<>::Owned(this, [this, lineRef] {
                           DragItem* item = dragItem.Get();
                           DragDrawLine* l = lineRef.Get();
                           // Both are looked up again because either may have been destroyed
                           // during the 0.1 s.
                           if (!item || !l) return;
                           std::vector<engine::Ref<engine::Transform>> targets;
                           for (engine::Transform* child : l->GetPosArray()) targets.emplace_back(child);
                           item->SetTargetTrans(std::move(targets));
                           item->gameObject()->GetOrAddComponent<engine::Canvas>()->SetOverrideSorting(true);
                           item->Play();
                       }));
}

void DragDrawLineManager::Finish() {
    if (DragItem* item = dragItem.Get()) {
        item->ActionStart();
        item->transform()->SetParent(dragItemSlot.Get(), true);
        // The tween starts from where the item was left, as the new parent kept its world
        // position; zero is the slot's own origin.
        engine::Tweens::LocalMove(item->transform(), {0, 0, 0}, kHomeSeconds);
    }
    // Raised as the flight home begins, so listeners run about 0.5 s before the item lands.
    finEvent.Invoke();
}

void DragDrawLineManager::Reflect(engine::TypeBuilder<DragDrawLineManager>& t) {
    t.Method("Play", &DragDrawLineManager::Play)
        .Method("PlayNext", &DragDrawLineManager::PlayNext)
        .Method("Finish", &DragDrawLineManager::Finish);
}
