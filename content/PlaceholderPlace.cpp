/*
 * Ends a place from its Done button, with the level-complete view once the progress manager
 * reports the game over, otherwise with the next-place button.
 */
#include "content/PlaceholderPlace.h"

#include "engine/core/Log.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"

namespace content {

void PlaceholderPlace::Start() {
    if (engine::Button* b = doneBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &PlaceholderPlace::Done));
}

void PlaceholderPlace::Done() {
    engine::Log::Info(gameObject()->name + ": done");
    const TotalGameManager* progress = TotalGameManager::Instance();
    // Without a progress manager the place is treated as unfinished and goes on to ShowNext.
    if (progress && progress->IsGameOver()) {
        if (VictoryView* victory = VictoryView::Instance.Get()) victory->Victory();
        return;
    }
    YeMianTiaoZhuanBtnCtrl::Instance()->ShowNext();
}

}  // namespace content
