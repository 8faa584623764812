/*
 * Tracks the objects that overlap the bin and, at the release of the pointer, deletes the ones
 * that are active puzzle pieces. The trigger callbacks keep collisionGOs free of duplicates, and
 * SetOpen derives isOpen from that list after each change. Update reads both and, once a piece was
 * deleted, has the puzzle controller drop its picked-up item too.
 */
#include "minigames/puzzle/TrashCan.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "minigames/puzzle/PuzzleCtrl.h"
#include "minigames/puzzle/PuzzleItem.h"

void TrashCan::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Ref<engine::GameObject> g(other ? other->gameObject() : nullptr);
    if (g.Get() && std::find(collisionGOs.begin(), collisionGOs.end(), g) == collisionGOs.end()) collisionGOs.push_back(g);
    SetOpen();
}

void TrashCan::OnTriggerExit2D(engine::Collider2D* other) {
    // A null g matches no live entry, but the pass still drops entries whose object is gone, so a
    // destroyed piece can't hold the bin open past the next exit.
    engine::GameObject* g = other ? other->gameObject() : nullptr;
    collisionGOs.erase(std::remove_if(collisionGOs.begin(), collisionGOs.end(),
                                      [g](const engine::Ref<engine::GameObject>& r) { return !r.Get() || r.Get() == g; }),
                       collisionGOs.end());
    SetOpen();
}

void TrashCan::SetOpen() {
    isOpen = !collisionGOs.empty();
    engine::Log::Info(isOpen ? "Open" : "Closed");
}

void TrashCan::Update() {
    if (!isOpen || !engine::Input::GetMouseButtonUp(0)) return;
    // Only the arm's held copy is thrown away; pieces resting on the bin stay.
    bool held = false;
    for (auto it = collisionGOs.rbegin(); it != collisionGOs.rend(); ++it) {
        engine::GameObject* g = it->Get();
        PuzzleItem* piece = g ? g->GetComponent<PuzzleItem>() : nullptr;
        if (piece && piece->isActive) {
            held = true;
            piece->DeleteSelf();
        }
    }
    if (!held) return;
    // Emptying the list and closing go together, as isOpen must mirror whether the list has
    // entries.
    collisionGOs.clear();
    isOpen = false;
    if (PuzzleCtrl* ctrl = PuzzleCtrl::Instance()) ctrl->DestoryPickUpItem();
}
