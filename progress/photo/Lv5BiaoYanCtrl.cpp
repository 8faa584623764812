/*
 * Drives the stage show through two buttons and a set of timers. Start darkens the stage and wires
 * the buttons, Play reveals them, starts the cheering and queues the ending, and each press steps
 * lightIndex or particleIndex round its cycle.
 */
#include "progress/photo/Lv5BiaoYanCtrl.h"

#include "engine/core/Random.h"
#include "engine/effects/ParticleSystem.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "progress/places/VictoryView.h"
#include "ui/views/ViewItemDisplay.h"

void Lv5BiaoYanCtrl::Reflect(engine::TypeBuilder<Lv5BiaoYanCtrl>& t) {
    t.Method("Play", &Lv5BiaoYanCtrl::Play)
        .Method("Cheer", &Lv5BiaoYanCtrl::Cheer)
        .Method("ChangeLight", &Lv5BiaoYanCtrl::ChangeLight)
        .Method("ChangeParticle", &Lv5BiaoYanCtrl::ChangeParticle)
        .Method("Finish", &Lv5BiaoYanCtrl::Finish);
}

// Shifts the set's mask down to the wanted light: set 5 is 0b110, so light 0 gives 0 while lights
// 1 and 2 give 1. Numbers outside the table count as off.
bool Lv5BiaoYanCtrl::LightOn(int set, int light) {
    // Bit i: light i.
    static constexpr int kSets[7] = {0b001, 0b010, 0b100, 0b011, 0b101, 0b110, 0b111};
    if (set < 0 || set > 6 || light < 0 || light > 2) return false;
    return (kSets[set] >> light) & 1;
}

void Lv5BiaoYanCtrl::Start() {
    if (auto* b = guangBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &Lv5BiaoYanCtrl::ChangeLight));
    if (auto* b = liZiBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &Lv5BiaoYanCtrl::ChangeParticle));
    // Everything starts off while both indices are 0, so the first press shows entry 1 where there
    // is one; entry 0 comes up when the cycle wraps.
    for (const auto& g : guangGOArray) GameObjectTools::SetActive(g.Get(), false);
    for (const auto& g : liZiArray) GameObjectTools::SetActive(g.Get(), false);
}

void Lv5BiaoYanCtrl::Play() {
    for (engine::Button* b : {guangBtn.Get(), liZiBtn.Get()})
        if (b)
            if (auto* view = b->gameObject()->GetComponentInParent<ViewItemDisplay>(true)) view->Show();
    Cheer();
    // Queued separately from the cheering, which carries on after the ending.
    MySuperInvoke::Run(5.0f, engine::Action<>::Owned(this, [this] {
        if (VictoryView* victory = VictoryView::Instance.Get()) victory->Victory();
        finEvent.Invoke();
    }));
}

void Lv5BiaoYanCtrl::Cheer() {
    MyPlaySound::Play(kCheerSound);
    // Each cheer queues the next one, so every outside call to Cheer starts a chain of its own.
    MySuperInvoke::Run(engine::Random::Range(6.0f, 8.0f), engine::Action<>::Method(this, &Lv5BiaoYanCtrl::Cheer));
}

void Lv5BiaoYanCtrl::ChangeLight() {
    lightIndex = (lightIndex + 1) % 7;
    // All lights go off first, so nothing of the previous set remains, and entries past the third
    // stay dark.
    for (const auto& g : guangGOArray) GameObjectTools::SetActive(g.Get(), false);
    for (size_t i = 0; i < guangGOArray.size() && i < 3; ++i)
        if (LightOn(lightIndex, static_cast<int>(i))) GameObjectTools::SetActive(guangGOArray[i].Get(), true);
}

void Lv5BiaoYanCtrl::ChangeParticle() {
    // Also guards the modulo below against a zero size. With a single entry the index stays 0 and
    // each press replays it.
    if (liZiArray.empty()) return;
    particleIndex = (particleIndex + 1) % static_cast<int>(liZiArray.size());
    for (size_t i = 0; i < liZiArray.size(); ++i) {
        engine::GameObject* g = liZiArray[i].Get();
        if (!g) continue;
        const bool on = static_cast<int>(i) == particleIndex;
        GameObjectTools::SetActive(g, on);
        if (on)
            if (auto* system = g->GetComponent<engine::ParticleSystem>()) system->Play();
    }
}
