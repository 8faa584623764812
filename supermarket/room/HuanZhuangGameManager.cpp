/*
 * Start ties the next button to Finish, Play hands the room over to its dress-up screen, and
 * Finish saves, changes scene and then tells the listeners.
 */
#include "supermarket/room/HuanZhuangGameManager.h"

#include "DressUpSystem/DressUpSystemCreate2.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/saveload/DisplaySL.h"
#include "supermarket/GoldCoinDisplay.h"
#include "ui/scenes/MySceneLoader.h"

void HuanZhuangGameManager::Start() {
    if (engine::Button* b = nextBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &HuanZhuangGameManager::Finish));
    // Instance() is dereferenced only once a counter has been found in the scene; a room without
    // one just logs.
    if (engine::FindObjectOfType<GoldCoinDisplay>()) GoldCoinDisplay::Instance()->UpdateValue(false);
    else engine::Log::Info("HuanZhuangGameManager: no coin counter");
}

void HuanZhuangGameManager::Play() {
    if (DressUpSystemCreate2* screen = dressUpSystem.Get()) screen->Play();
    else engine::Log::Info("HuanZhuangGameManager: no dressUpSystem");
}

void HuanZhuangGameManager::Finish() {
    // The save precedes the scene change, so what is shown is stored before leaving; without a
    // displaySL the scene changes all the same.
    if (DisplaySL* shown = displaySL.Get()) shown->Save();
    else engine::Log::Info("HuanZhuangGameManager: no displaySL");
    MySceneLoader::LoadScene(returnSceneName);
    finEvent.Invoke();
}

void HuanZhuangGameManager::Reflect(engine::TypeBuilder<HuanZhuangGameManager>& t) {
    t.Method("Play", &HuanZhuangGameManager::Play).Method("Finish", &HuanZhuangGameManager::Finish);
}
