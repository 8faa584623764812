/*
 * Picks one of three endings for a place, in order of priority: game over, story, no story. The
 * first two are handled here, and the last is left to the caller's action.
 */
#include "progress/places/PlaceEnding.h"

#include "engine/core/Log.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"

void PlaceEnding::ShowNext() { YeMianTiaoZhuanBtnCtrl::Instance()->ShowNext(); }

void PlaceEnding::Run(PlotDialogueDisplayCreater* plotEnd, engine::Action<> noStory) {
    const TotalGameManager* progress = TotalGameManager::Instance();
    // Without a progress manager the game counts as not over, so the visit goes on to its story or
    // to noStory. Once it is over, neither of them runs, even if the view is absent.
    if (progress && progress->IsGameOver()) {
        if (VictoryView* victory = VictoryView::Instance.Get())
            victory->Victory();
        else
            engine::Log::Error("PlaceEnding: no level-complete view in the scene");
        return;
    }
    if (plotEnd) {
        plotEnd->Play();
        // One action for every call, so a story ends in one next-place button however often it is wired.
        static const engine::Action<> showNext(&PlaceEnding::ShowNext);
        MethodExtensionForVextaEvent::AddListener1Time(plotEnd->finEvent, showNext);
        return;
    }
    noStory();
}
