/*
 * Sets up the photo studio visit and decides how it ends. Start takes the preview's buttons, picks
 * the end story and shows one look; Click records that a photo was taken, and BackBtnClick then
 * lets End run a single time. End chooses between the map button, the story and the next-place
 * button.
 */
#include "progress/photo/Lv5GameManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/timing/MySuperInvoke.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"

void Lv5GameManager::Reflect(engine::TypeBuilder<Lv5GameManager>& t) {
    t.Method("Play", &Lv5GameManager::Play)
        .Method("Click", &Lv5GameManager::Click)
        .Method("BackBtnClick", &Lv5GameManager::BackBtnClick)
        .Method("Finish", &Lv5GameManager::Finish);
}

void Lv5GameManager::Start() {
    // The preview's buttons must be taken before the listeners are added below, as backBtn and
    // saveBtn are filled here.
    if (MyValidationCanvas* preview = MyValidationCanvas::Instance()) {
        backBtn = preview->cancelBtn;
        saveBtn = preview->saveBtn;
    } else {
        engine::Log::Warning("Lv5GameManager: no photo preview");
    }
    if (auto* b = screenShotBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &Lv5GameManager::Click));
    if (auto* b = backBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &Lv5GameManager::BackBtnClick));
    if (auto* b = saveBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &Lv5GameManager::BackBtnClick));

    const TotalGameManager* progress = TotalGameManager::Instance();
    const int level = progress ? progress->level : 1;
    // Levels count from 1 and the story list from 0: level 1 gives 0, and level 20 is held at 15.
    // If the list is shorter than that, plotEnd keeps the value it had.
    const int index = std::clamp(level - 1, 0, 15);
    if (index < static_cast<int>(plotEndArray.size())) plotEnd = plotEndArray[index];

    if (level == 1) {
        GameObjectTools::SetActive(firstItem.Get(), true);
    } else {
        const int look = progress ? progress->GetNvDisplayIndex() : 0;
        // One item is shown and the others are hidden; an index that matches no item hides them
        // all.
        for (size_t i = 0; i < items.size(); ++i)
            if (engine::Transform* item = items[i].Get()) GameObjectTools::SetActive(item->gameObject(), static_cast<int>(i) == look);
    }
}

void Lv5GameManager::Play() {
    if (VictoryView* victory = VictoryView::Instance.Get())
        victory->Victory();
    else
        engine::Log::Warning("Lv5GameManager: no VictoryView");
}

void Lv5GameManager::Click() { isSavePic = true; }

void Lv5GameManager::BackBtnClick() {
    // Closing the preview counts once a photo has been taken. ended_ is set before the delay, so a
    // second press within the 0.5 s cannot queue End again.
    if (!isSavePic || ended_) return;
    ended_ = true;
    if (VictoryView* victory = VictoryView::Instance.Get())
        if (auto* view = victory->GetComponent<ViewDisplay>()) view->Hide();
    MySuperInvoke::Run(0.5f, engine::Action<>::Method(this, &Lv5GameManager::End));
}

void Lv5GameManager::End() {
    const TotalGameManager* progress = TotalGameManager::Instance();
    // The game counts as finished when the level has gone past kLastLevel; being on the last level
    // still leads to the story or the next place.
    if (progress && progress->level > TotalGameManager::kLastLevel) {
        engine::Button* b = nextBtn.Get();
        if (!b) {
            engine::Log::Warning("Lv5GameManager: no map button");
            return;
        }
        b->gameObject()->GetOrAddComponent<ViewItemDisplay>()->Show();
        b->onClick.AddListener(engine::Action<>::Method(this, &Lv5GameManager::ToMap));
        return;
    }
    if (PlotDialogueDisplayCreater* story = plotEnd.Get()) {
        // The listener is added before Play, so it is in place however soon the story ends.
        story->finEvent.AddListener(engine::Action<>::Owned(this, [] { YeMianTiaoZhuanBtnCtrl::Instance()->ShowNext(); }));
        story->Play();
        return;
    }
    YeMianTiaoZhuanBtnCtrl::Instance()->ShowNext();
}

void Lv5GameManager::ToMap() {
    // Dropping the listeners first keeps a second press from loading the map again.
    if (engine::Button* b = nextBtn.Get()) b->onClick.RemoveAllListeners();
    MySceneLoader::LoadScene("Map");
}

void Lv5GameManager::Finish() { finEvent.Invoke(); }
