/*
 * Hide acts on whichever of the two views sits on this object, and asks only the item view whether
 * it is showing first.
 */
#include "interaction/boards/UniversalGame.h"

#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

void UniversalGame::Reflect(engine::TypeBuilder<UniversalGame>& t) {
    t.Method("Play", &UniversalGame::Play).Method("Hide", &UniversalGame::Hide);
}

void UniversalGame::Hide() {
    if (auto* view = GetComponent<ViewDisplay>()) view->Hide();
    if (auto* item = GetComponent<ViewItemDisplay>())
        if (item->isShowing()) item->Hide();
}
