/*
 * Keeps a strip and its background lined up with the banner, using the state held by the banner
 * manager. Start and the "UpdateHeight" event both run the full layout, which reads visibility,
 * height and side afresh each time; the "ShowBanner" and "HideBanner" events change only the fade.
 * Events reach the strip only between OnEnable and OnDisable.
 */
#include "services/MyADSlitLine.h"

#include "engine/core/EventBus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/ui/MyUGUI.h"
#include "services/MyADBannerManager.h"
#include "services/MyADManager.h"

namespace {
// Adding and removing both build their action here, from the same object and method, so the
// removal names the listener that was added.
engine::Action<const MyADEvent&> Listener(MyADSlitLine* s) {
    return engine::Action<const MyADEvent&>::Method(s, &MyADSlitLine::OnADEvent);
}
}  // namespace

void MyADSlitLine::Start() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetAnchors({0, 0}, {1, 0});
    MyADManager* ads = MyADManager::Instance.Get();
    // Has to come before the layout below, which reads lineHeight. HonorHaiWai is not matched and
    // keeps its line.
    if (ads && ads->aDType == MyADManager::ADType::Honor) {
        lineHeight = 0;
        if (auto* found = gameObject()->GetComponentInChildren<engine::Text>(true))
            text = dynamic_cast<engine::RectTransform*>(found->transform());
        if (engine::RectTransform* t = text.Get()) t->gameObject()->SetActive(false);
    }
    UpdateHeight();
}

void MyADSlitLine::OnEnable() { engine::EventBus::AddListener<MyADEvent>(Listener(this)); }

void MyADSlitLine::OnDisable() { engine::EventBus::RemoveListener<MyADEvent>(Listener(this)); }

void MyADSlitLine::OnADEvent(const MyADEvent& event) {
    if (event.EventName == "UpdateHeight")
        UpdateHeight();
    else if (event.EventName == "ShowBanner")
        ShowBanner();
    else if (event.EventName == "HideBanner")
        HideBanner();
    engine::Log::Info(" Receive message: " + event.EventName);
}

void MyADSlitLine::ShowBanner() { MyUGUI::FadeImmediate(transform(), 1); }

void MyADSlitLine::HideBanner() { MyUGUI::FadeImmediate(transform(), 0); }

void MyADSlitLine::UpdateHeight() {
    MyADBannerManager* banner = MyADBannerManager::Instance();
    // A banner that reports height 0 counts as absent: the strip fades out and is laid out with h
    // = 0.
    const bool known = banner && banner->IsBannerShowing && banner->BannerHeight != 0;
    const int h = known ? banner->BannerHeight : 0;
    MyUGUI::FadeImmediate(transform(), known ? 1.0f : 0.0f);
    const int L = lineHeight;
    const bool bottom = !banner || banner->BannerPos == UIPosition::Bottom;
    if (auto* strip = dynamic_cast<engine::RectTransform*>(transform())) {
        if (bottom) {
            strip->SetAnchors({0, 0}, {1, 0});
            // With h = 50 and L = 15 the strip sits at 50 + 7 = 57, as L / 2 drops the half; the
            // background goes to -25 - 7.5 = -32.5 relative to it. At the top the signs turn: -57
            // and 32.5.
            strip->SetAnchoredPosition({0, static_cast<float>(h + L / 2)});
        } else {
            strip->SetAnchors({0, 1}, {1, 1});
            strip->SetAnchoredPosition({0, static_cast<float>((-L) / 2 - h)});
        }
    }
    engine::RectTransform* bg = BGImg.Get();
    if (!bg) return;
    bg->SetSizeDelta({bg->sizeDelta().x, static_cast<float>(h)});
    const float y = bottom ? -h * 0.5f - L * 0.5f : L * 0.5f + static_cast<float>(h / 2);
    bg->SetAnchoredPosition({0, y});
}
