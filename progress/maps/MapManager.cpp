/*
 * Connects each menu button to the scene name at the same index. A tap blocks the menu, records
 * the name and, if the limiter allows it, loads the scene after a short delay.
 */
#include "progress/maps/MapManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/scenes/MySceneLoader.h"

void MapManager::Start() {
    for (size_t k = 0; k < btnArray.size(); ++k) {
        engine::Button* b = btnArray[k].Get();
        if (!b) continue;
        // A button beyond the end of the name list gets a warning and no listener, so tapping it
        // loads nothing.
        if (k >= sceneNameArray.size()) {
            engine::Log::Warning("MapManager " + gameObject()->name + ": button " + std::to_string(k) + " has no scene name");
            continue;
        }
        // The listener holds its own copy of the name, so later changes to the array do not affect
        // it.
        std::string name = sceneNameArray[k];
        b->onClick.AddListener(engine::Action<>::Owned(this, [this, name] { ToScene(name); }));
    }
    engine::Time::SetTimeScale(1);
}

void MapManager::ToScene(const std::string& sceneName) {
    if (engine::GameObject* menu = pack.Get()) {
        auto* g = menu->GetComponent<engine::CanvasGroup>();
        if (!g) g = menu->AddComponent<engine::CanvasGroup>();
        g->SetBlocksRaycasts(false);
    }
    PlayerSaveDataEx::SetGameName(sceneName);
    // Blocking and recording the name come before this check, so a refused tap still does both but
    // schedules no load.
    if (!LimitExec::Instance()->IsUsable("MapBtnClick", kTapInterval, this)) return;
    MySuperInvoke::Run(kLoadDelay, engine::Action<>::Owned(this, [sceneName] { MySceneLoader::LoadScene(sceneName); }));
}

void MapManager::Reflect(engine::TypeBuilder<MapManager>& t) {
    t.Method("ToScene", &MapManager::ToScene);
    t.Method("Play", &MapManager::Play);
    t.Method("Finish", &MapManager::Finish);
}
