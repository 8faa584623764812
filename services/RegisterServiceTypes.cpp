#include "services/RegisterServiceTypes.h"

#include "engine/core/Type.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "services/MyADBannerManager.h"
#include "services/MyADManager.h"
#include "services/MyADSlitLine.h"
#include "services/ads/LoadingAnim.h"
#include "services/framing/ScreenShotScale.h"
#include "services/screenshots/DisplayWithSS.h"
#include "services/screenshots/MyScreenShotEventBase.h"
#include "services/screenshots/MyScreenshotCutter.h"
#include "services/screenshots/MyValidationCanvas.h"
#include "services/screenshots/ScreenShotBtn.h"
#include "services/screenshots/ScreenShotManager.h"

namespace services {

void RegisterTypes() {
    engine::RegisterComponentTypes<ExitWithRecommendedGame, ExitWithRecommendedGame_HonorOverseas, MyADBannerManager,
                                   MyADManager, MyADSlitLine, LoadingAnim, MyScreenShotEventBase, DisplayWithSS,
                                   MyValidationCanvas, MyScreenshotCutter, ScreenShotManager, ScreenShotManager2,
                                   ScreenShotBtn, ScreenShotShowBtn, ScreenshotSound, ScreenShotScale>();
}

}  // namespace services
