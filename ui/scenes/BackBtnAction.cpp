/*
 * Polls the back key once a frame and turns a press into a scene change or an exit request, chosen
 * by backActionType. The exit path reads the ad manager's channel type: the two Honor types open
 * their own dialog, and everything else goes to the Android side, where the run-wide flag in
 * GameSceneRunManager picks the page.
 */
#include "ui/scenes/BackBtnAction.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "services/MyADManager.h"
#include "services/bridge/AndroidBridge.h"
#include "ui/scenes/GameSceneRunManager.h"
#include "ui/scenes/MySceneLoader.h"

namespace {
template <class Dialog>
void ShowExitDialog(const char* what) {
    // A time scale of exactly 0.1 already counts as paused; the press is then dropped without a
    // log line.
    if (engine::Time::timeScale() <= 0.1f) return;
    if (Dialog* dialog = Dialog::Instance.Get())
        dialog->Show();
    else
        engine::Log::Warning(std::string("BackBtnAction: no ") + what + " in the scene set; the back key does nothing");
}
}  // namespace

void BackBtnAction::Update() {
    if (engine::Input::GetKeyDown("Escape")) Exit();
}

void BackBtnAction::Exit() {
    switch (backActionType) {
        case BackActionType::BackToStart: MySceneLoader::LoadScene("Start"); return;
        case BackActionType::BackToMap: MySceneLoader::LoadScene("Map"); return;
        case BackActionType::ExitGame: break;
    }
    MyADManager* ads = MyADManager::Instance.Get();
    if (ads && ads->aDType == MyADManager::ADType::Honor) {
        ShowExitDialog<ExitWithRecommendedGame>("ExitWithRecommendedGame");
        return;
    }
    if (ads && ads->aDType == MyADManager::ADType::HonorHaiWai) {
        ShowExitDialog<ExitWithRecommendedGame_HonorOverseas>("ExitWithRecommendedGame_HonorOverseas");
        return;
    }
    // The flag is static, so it outlives scene loads: after a first press in one scene, a press in
    // a later scene asks for ShowExit.
    if (GameSceneRunManager::IsFirstClickExitBtn) {
        GameSceneRunManager::IsFirstClickExitBtn = false;
        engine::Log::Info("Vexta ShowCommon");
        AndroidBridge::Call(AndroidBridge::Out::ShowCommon);
    } else {
        engine::Log::Info("Vexta ShowExit");
        AndroidBridge::Call(AndroidBridge::Out::ShowExit);
    }
}
