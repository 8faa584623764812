/*
 * Asks the ad manager for at most one interstitial per call; Admob wins when both flags are set.
 */
#include "services/rewards/MyInterADShow.h"

#include "services/MyADManager.h"

void MyInterADShow::ShowAD() {
    MyADManager* ads = MyADManager::Instance.Get();
    if (!ads) return;
    if (IsAutoShowGGInter)
        ads->ShowAdmobInterstitial();
    else if (IsAutoShowCBInter)
        ads->ShowChartBoostInterstitial();
}
