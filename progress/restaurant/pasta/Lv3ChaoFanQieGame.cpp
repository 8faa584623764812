/*
 * Plays the sauce step as a line of callbacks: a press on the fire button starts the first chain
 * of drag items, its end starts the second, and that one's end leads through `Part3` to `Finish`.
 * The fire's loop sound spans both chains, started in `LightFire` and stopped from `Finish`.
 */
#include "progress/restaurant/pasta/Lv3ChaoFanQieGame.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "interaction/drag/DragItem.h"
#include "progress/restaurant/RecipeShapes.h"
#include "ui/particles/ParticleManager.h"

namespace {
// Shared by start and stop, which must name the same sound.
constexpr const char* kFireLoop = "火烧声音Loop";
}

void Lv3ChaoFanQieGame::OnEnable() {
    // Enabling the object again after `Play` must not hide the button the player is waiting to
    // press.
    if (isSetUp_) return;
    isSetUp_ = true;
    GameObjectTools::SetActive(liZiBtn.Get(), false);
}

void Lv3ChaoFanQieGame::Play() {
    engine::Button* b = liZiBtn.Get();
    // Without the button there is no way into the chains, so the step stops here and `finEvent` is
    // not reached.
    if (!b) {
        engine::Log::Error("Lv3ChaoFanQieGame: no fire button");
        return;
    }
    GameObjectTools::SetActive(b, true);
    b->onClick.AddListener(engine::Action<>::Method(this, &Lv3ChaoFanQieGame::LightFire));
}

void Lv3ChaoFanQieGame::LightFire() {
    // Hidden first, so a second press cannot start the chain twice.
    GameObjectTools::SetActive(liZiBtn.Get(), false);
    ParticleManager::SmallSuccess(huo.Get(), true, true);
    MyPlaySound::Play(kFireLoop, 0);
    // Shared ownership lets the chain outlive this method, since its items are still to be played
    // when it returns.
    auto chain = std::make_shared<RecipeShapes::Chain>();
    chain->items = {you, yangCong, guoChan};
    chain->onStart = [this](int i) {
        // Index 2 is `guoChan`, the third item; adding or moving items before it means changing
        // this number.
        if (i == 2) ParticleManager::Play(zhengQi.Get());
    };
    chain->onEnd = [this] { Part2(); };
    RecipeShapes::RunChain(this, "Lv3ChaoFanQieGame", chain, kFirstDelay);
}

void Lv3ChaoFanQieGame::Part2() {
    auto chain = std::make_shared<RecipeShapes::Chain>();
    chain->items = {yan, hujiao, xiangCao, daSuan, fanQieZhi, guoChan2};
    chain->onEnd = [this] { Part3(); };
    // No delay here, unlike the 0.8 s that follows the lighting of the fire.
    RecipeShapes::RunChain(this, "Lv3ChaoFanQieGame", chain, 0);
}

void Lv3ChaoFanQieGame::Finish() {
    // The fire's sound ends with the step, just before its end event.
    MySuperInvoke::Run(RecipeShapes::kStepEndDelay, engine::Action<>::Owned(this, [] { MyPlaySound::Stop(kFireLoop); }));
    RecipeShapes::StepEnd(this, finEvent);
}

void Lv3ChaoFanQieGame::Reflect(engine::TypeBuilder<Lv3ChaoFanQieGame>& t) {
    t.Method("Play", &Lv3ChaoFanQieGame::Play)
        .Method("Part2", &Lv3ChaoFanQieGame::Part2)
        .Method("Part3", &Lv3ChaoFanQieGame::Part3)
        .Method("Finish", &Lv3ChaoFanQieGame::Finish);
}
