/*
 * Lays a view out around the advert banner and the notch. Awake records the original rectangle,
 * and UpdateHeight derives size and position from that record at start and on ad events. The
 * banner step comes first and the notch step takes its share from the result.
 */
#include "ui/layout/ViewDisplayWithADBanner.h"

#include "engine/core/EventBus.h"
#include "engine/core/Transform.h"
#include "services/MyADBannerManager.h"
#include "services/MyADEvent.h"
#include "ui/layout/ScreenShape.h"

namespace {
engine::Action<const MyADEvent&> Listener(ViewDisplayWithADBanner* v) {
    return engine::Action<const MyADEvent&>::Method(v, &ViewDisplayWithADBanner::OnADEvent);
}
}  // namespace

void ViewDisplayWithADBanner::Reflect(engine::TypeBuilder<ViewDisplayWithADBanner>& t) {
    t.Method("UpdateHeight", &ViewDisplayWithADBanner::UpdateHeight);
}

bool ViewDisplayWithADBanner::IsBangScreen() const { return layout::IsLongScreen(); }

// The values must be taken before Start runs the first layout, or later layouts would build on an
// already shrunken view.
void ViewDisplayWithADBanner::Awake() {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        sizeOld = rect->sizeDelta();
        anPosOld = rect->anchoredPosition();
    }
}

void ViewDisplayWithADBanner::Start() { UpdateHeight(); }

void ViewDisplayWithADBanner::OnEnable() { engine::EventBus::AddListener<MyADEvent>(Listener(this)); }

void ViewDisplayWithADBanner::OnDisable() { engine::EventBus::RemoveListener<MyADEvent>(Listener(this)); }

void ViewDisplayWithADBanner::OnADEvent(const MyADEvent& event) {
    if (event.EventName == "UpdateHeight") UpdateHeight();
}

void ViewDisplayWithADBanner::UpdateHeight() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    const int banner = MyADBannerManager::Instance()->GetBannerWithOtherHeight();
    // For a banner height of 115, half is 57. With both flags the view moves up 57 and loses 115,
    // so with a centred pivot the top edge stays within half a unit and the bottom rises by 114.5.
    const int half = banner / 2;
    engine::Vector2 size = sizeOld;
    engine::Vector2 position = anPosOld;
    if (changeTop) {
        position.y += static_cast<float>(half);
        size.y -= static_cast<float>(changeBottom ? banner : half);
    } else if (changeBottom) {
        position.y -= static_cast<float>(half);
        size.y -= static_cast<float>(half);
    } else {
        // Leaving here skips the notch step as well.
        return;
    }
    if (IsBangScreen()) {
        if (engine::Screen::height() > engine::Screen::width()) {
            size.y -= layout::kNotch;
            // With a centred pivot, 64 less height and 32 down lower the top edge by 64 and keep
            // the bottom where it was.
            position.y -= layout::kNotch / 2;
        } else {
            size.x -= 2 * layout::kNotch;
        }
    }
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
}
