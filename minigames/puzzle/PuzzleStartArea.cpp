/*
 * Keeps the list of objects overlapping the start area, each once, from which
 * PuzzleCtrl::CheckAllItem begins its walk.
 */
#include "minigames/puzzle/PuzzleStartArea.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"

void PuzzleStartArea::Start() {
    // The enter and exit events below arrive for trigger colliders, so the flag is set whatever
    // the scene says.
    if (auto* c = GetComponent<engine::Collider2D>()) c->SetIsTrigger(true);
}

void PuzzleStartArea::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Ref<engine::GameObject> g(other ? other->gameObject() : nullptr);
    if (g.Get() && std::find(collisionGOs.begin(), collisionGOs.end(), g) == collisionGOs.end()) collisionGOs.push_back(g);
}

void PuzzleStartArea::OnTriggerExit2D(engine::Collider2D* other) {
    engine::GameObject* g = other ? other->gameObject() : nullptr;
    // Destroyed objects are swept out together with the leaving one.
    collisionGOs.erase(std::remove_if(collisionGOs.begin(), collisionGOs.end(),
                                      [g](const engine::Ref<engine::GameObject>& r) { return !r.Get() || r.Get() == g; }),
                       collisionGOs.end());
}
