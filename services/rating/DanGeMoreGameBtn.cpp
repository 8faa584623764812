/*
 * Draws attention to a recommended app with a repeating wobble and a changing picture. Update
 * polls two named limits, one for each effect, so their periods run independently. The app records
 * come from whichever start canvas exists, the overseas one first, and go to the tile.
 */
#include "services/rating/DanGeMoreGameBtn.h"

#include "engine/tween/Tweens.h"
#include "foundation/timing/LimitExec.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"

void DanGeMoreGameBtn::Reflect(engine::TypeBuilder<DanGeMoreGameBtn>& t) { t.Method("ChangeImage", &DanGeMoreGameBtn::ChangeImage); }

void DanGeMoreGameBtn::Start() {
    MyADManager* ads = MyADManager::Instance.Get();
    // A missing ad manager counts as another channel.
    if (!ads || ads->aDType != MyADManager::ADType::HonorHaiWai) gameObject()->SetActive(false);
}

void DanGeMoreGameBtn::Update() {
    if (LimitExec::Instance()->IsUsable("Rotate", 2, this)) {
        if (engine::GameObject* slot = rotateSlot.Get()) {
            // Ends the previous wobble before starting the next, so two of them do not turn the
            // slot at once.
            engine::Tweens::Kill(slot->transform(), true);
            engine::Tweens::PunchRotation(slot->transform(), {0, 0, 20}, 1, 4, 1).SetEase(engine::Ease::Linear);
        }
    }
    if (LimitExec::Instance()->IsUsable("ChangeImage", 5, this)) ChangeImage();
}

void DanGeMoreGameBtn::ChangeImage() {
    engine::JsonNode record;
    // The domestic canvas is asked only when there is no overseas one; an overseas canvas without
    // a record does not lead to it.
    if (Canvas_Start_Honor_overseas* overseas = Canvas_Start_Honor_overseas::Instance())
        record = overseas->GetRandomAppData();
    else if (Canvas_Start_Honor* domestic = Canvas_Start_Honor::Instance())
        record = domestic->GetRandomAppData();
    else
        return;
    RecommendedGameDisplayItem* tile = item.Get();
    // With no usable record the tile keeps the app it already shows.
    if (!record.exists() || record.IsNull() || !tile) return;
    // The data must be in place before the animation shows its picture.
    tile->SetData(record);
    tile->ShowImageWithAnim();
}

// `bagName` is copied once, here; changing it later does not reach the tile.
void DanGeMoreGameBtnTest::Start() {
    if (RecommendedGameDisplayItem* tile = item.Get()) {
        tile->link = bagName;
        tile->ios_id = "2";
    }
}
