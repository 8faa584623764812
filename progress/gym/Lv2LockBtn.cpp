/*
 * Hooks the button's click up at Start so that each tap makes a fresh copy of the prefab and plays
 * its effect.
 */
#include "progress/gym/Lv2LockBtn.h"

#include "engine/ui/Button.h"
#include "foundation/objects/GameObjectTools.h"
#include "ui/words/WordFlowEffect.h"

void Lv2LockBtn::Reflect(engine::TypeBuilder<Lv2LockBtn>& t) {
    t.Method("Play", &Lv2LockBtn::Play).Method("Finish", &Lv2LockBtn::Finish);
}

void Lv2LockBtn::Start() {
    if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener(engine::Action<>::Method(this, &Lv2LockBtn::Play));
}

void Lv2LockBtn::Play() {
    engine::GameObject* word = GameObjectTools::CreateEntity(wordFlowPrefab.Get(), transform());
    if (!word) return;
    // A copy that carries no such effect is still made, but nothing plays.
    if (auto* effect = word->GetComponent<WordFlowEffect>()) effect->Play();
}
