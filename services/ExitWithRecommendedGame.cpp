#include "services/ExitWithRecommendedGame.h"

#include "foundation/messages/MyMessage.h"
#include "services/MyADManager.h"

engine::Ref<ExitWithRecommendedGame> ExitWithRecommendedGame::Instance;

void ExitWithRecommendedGame::Awake() {
    if (!Instance) Instance = this;
}

void ExitWithRecommendedGame::Show() {
    MyMessage::SendMessageOneTime(BGView.Get(), "Show", "", {});
    MyMessage::SendMessageOneTime(scaleView.Get(), "Show", "", {});
    MyADManager::StaticHideBanner();
}
