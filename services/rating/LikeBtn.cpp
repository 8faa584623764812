/*
 * Turns taps on the rating buttons into calls to the Android side. The click handlers are static
 * and need no button or instance, so other code can call them directly, as the rating panel does.
 * The two button kinds differ in the handler they wire: one goes straight to rating, the other
 * chooses by ad channel.
 */
#include "services/rating/LikeBtn.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "services/MyADManager.h"
#include "services/apps/Canvas_Start_Honor_overseas.h"
#include "services/bridge/AndroidBridge.h"

namespace {
// Looks for the button on the component's own object and does nothing if there is none. It takes a
// plain function pointer, which fits because the handlers are static.
void Wire(engine::Component* self, void (*click)()) {
    if (auto* b = self->gameObject()->GetComponent<engine::Button>()) b->onClick.AddListener(engine::Action<>::Owned(self, click));
}
}  // namespace

void LikeBtn::Reflect(engine::TypeBuilder<LikeBtn>&) {}

void LikeBtn::Start() { Wire(this, &LikeBtn::Click2); }

// Not wired by Start, which uses Click2; it runs only when code calls it.
void LikeBtn::Click() { AndroidBridge::Call(AndroidBridge::Out::ShowCommon); }

void LikeBtn::Click2() {
    Canvas_Start_Honor_overseas::StaticCommentClick();
    AndroidBridge::Call(AndroidBridge::Out::RateUs);
    engine::Log::Info("RateUs 直接跳转网页");
}

void LikeBtn2::Reflect(engine::TypeBuilder<LikeBtn2>& t) { t.Method("Play", &LikeBtn2::Play).Method("Finish", &LikeBtn2::Finish); }

void LikeBtn2::Start() { Wire(this, &LikeBtn2::Click); }

void LikeBtn2::Click() {
    // Sent before the channel is checked, so the tap is reported on both branches.
    Canvas_Start_Honor_overseas::StaticCommentClick();
    MyADManager* ads = MyADManager::Instance.Get();
    // Without an ad manager the common page opens, as on the other channels.
    if (ads && ads->aDType == MyADManager::ADType::HonorHaiWai) {
        AndroidBridge::Call(AndroidBridge::Out::RateUs);
        return;
    }
    AndroidBridge::Call(AndroidBridge::Out::ShowCommon);
    engine::Log::Info("RateUs 二次确认页面");
}
