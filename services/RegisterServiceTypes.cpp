#include "services/RegisterServiceTypes.h"

#include "engine/core/Type.h"
#include "services/ExitWithRecommendedGame.h"
#include "services/ExitWithRecommendedGame_HonorOverseas.h"
#include "services/MyADBannerManager.h"
#include "services/MyADManager.h"
#include "services/MyADSlitLine.h"
#include "services/ads/LoadingAnim.h"

namespace services {

void RegisterTypes() {
    engine::RegisterComponentTypes<ExitWithRecommendedGame, ExitWithRecommendedGame_HonorOverseas, MyADBannerManager,
                                   MyADManager, MyADSlitLine, LoadingAnim>();
}

}  // namespace services
