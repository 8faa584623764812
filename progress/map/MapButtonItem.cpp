/*
 * Passes taps on either of two buttons to the added actions, and switches the glow and the tap
 * blocking together from one flag.
 */
#include "progress/map/MapButtonItem.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"

void MapButtonItem::Reflect(engine::TypeBuilder<MapButtonItem>& t) {
    t.Method("SetActive", &MapButtonItem::SetActive).Method("Play", &MapButtonItem::Play).Method("Finish", &MapButtonItem::Finish);
}

// Listeners are added, not replaced, so a second call makes one tap run both actions.
void MapButtonItem::ClickEvent(engine::Action<> action) {
    if (engine::Button* b = btn.Get()) b->onClick.AddListener(action);
    if (engine::Button* b = btn2.Get()) b->onClick.AddListener(action);
}

void MapButtonItem::SetActive(bool active) {
    GameObjectTools::SetActive(guang.Get(), active);
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(active);
}

void MapButtonItem::Finish() { finEvent.Invoke(); }
