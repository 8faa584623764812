#include "services/ExitWithRecommendedGame_HonorOverseas.h"

#include "foundation/messages/MyMessage.h"
#include "services/MyADManager.h"

engine::Ref<ExitWithRecommendedGame_HonorOverseas> ExitWithRecommendedGame_HonorOverseas::Instance;

void ExitWithRecommendedGame_HonorOverseas::Awake() {
    if (!Instance) Instance = this;
}

void ExitWithRecommendedGame_HonorOverseas::Show() {
    MyMessage::SendMessageOneTime(BGView.Get(), "Show", "", {});
    MyMessage::SendMessageOneTime(scaleView.Get(), "Show", "", {});
    MyADManager::StaticHideBanner();
}
