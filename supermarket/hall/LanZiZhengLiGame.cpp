/*
 * Runs a drag game in which each drop raises one count. Awake hides the game, Init makes it
 * visible but not yet touchable, and Play opens it to touch and starts the baskets and hints. Each
 * basket's trigger comes back to AddScore, which lights a mark and calls Finish when the count
 * equals the number of baskets.
 */
#include "supermarket/hall/LanZiZhengLiGame.h"

#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "ui/buttons/ShowWhenUnTouch.h"
#include "ui/particles/ParticleManager.h"

void LanZiZhengLiGame::Awake() { MyUGUI::FadeWithRay(this, 0, 0); }

void LanZiZhengLiGame::Start() {
    for (const engine::Ref<engine::Transform>& mark : displays) MyUGUI::FadeImmediate(mark.Get(), 0);
}

void LanZiZhengLiGame::Init() {
    gameObject()->SetActive(true);
    // Raycasts stay blocked off until Play, so a visible basket cannot be dragged before the game
    // is listening for its drop.
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
    MyUGUI::FadeImmediate(transform(), 1);
}

void LanZiZhengLiGame::Play() {
    gameObject()->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(true);
    for (const engine::Ref<DragItemTrigger1Time>& basket : dragItems)
        if (DragItemTrigger1Time* b = basket.Get()) {
            // The listener goes on before the basket's Play, so no drop can come before it is
            // counted.
            b->triggerEvent.AddListener(engine::Action<>::Method(this, &LanZiZhengLiGame::AddScore));
            b->Play();
        }
    for (const engine::Ref<ShowWhenUnTouch>& hint : tiShiArray)
        if (ShowWhenUnTouch* h = hint.Get()) h->Play();
}

void LanZiZhengLiGame::AddScore() {
    // Marks may be fewer than baskets: with 2 marks and 3 baskets the third drop is logged, yet
    // still counts and ends the game.
    if (index < static_cast<int>(displays.size())) ParticleManager::SmallSuccess(displays[static_cast<size_t>(index)].Get(), true, true);
    else engine::Log::Info("LanZiZhengLiGame: no done mark for drop " + std::to_string(index + 1));
    ++index;
    if (index == static_cast<int>(dragItems.size())) Finish();
}

void LanZiZhengLiGame::Finish() {
    // Listeners hear the end at once; the big effect and its sound follow 1 s later.
    finEvent.Invoke();
    MySuperInvoke::Run(1.0f, engine::Action<>::Owned(this, [] {
                           ParticleManager::BigSuccess();
                           MyPlaySound::SmallSuccess();
                       }));
}

void LanZiZhengLiGame::Reflect(engine::TypeBuilder<LanZiZhengLiGame>& t) {
    t.Method("Init", &LanZiZhengLiGame::Init)
        .Method("Play", &LanZiZhengLiGame::Play)
        .Method("AddScore", &LanZiZhengLiGame::AddScore)
        .Method("Finish", &LanZiZhengLiGame::Finish);
}
