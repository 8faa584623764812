/*
 * Fits a strip to the camera notch and lets one instance survive scene changes. Start settles
 * which strip stays and does the first layout; after that, ad events reach UpdateHeight through
 * OnADEvent while the strip is enabled. Each layout is computed from the screen and `lineHeight`,
 * not from the previous result, so repeating it does not accumulate.
 */
#include "ui/layout/BangScreenView.h"

#include "engine/core/EventBus.h"
#include "engine/core/Log.h"
#include "foundation/ui/MyUGUI.h"
#include "services/MyADEvent.h"
#include "ui/layout/ScreenShape.h"

namespace {
// OnDisable builds a new action instead of keeping the one OnEnable added, so removal relies on
// actions of the same object and method being equal.
engine::Action<const MyADEvent&> Listener(BangScreenView* v) {
    return engine::Action<const MyADEvent&>::Method(v, &BangScreenView::OnADEvent);
}

engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform()); }
}  // namespace

void BangScreenView::Reflect(engine::TypeBuilder<BangScreenView>& t) {
    t.Method("UpdateHeight", &BangScreenView::UpdateHeight).Method("UpdateWidth", &BangScreenView::UpdateWidth);
}

bool BangScreenView::IsBangScreen() const { return layout::IsLongScreen(); }

void BangScreenView::Start() {
    if (BangScreenView* other = kept.Get(); other && other != this) {
        engine::Log::Info("BangScreenView: a strip is kept already; " + gameObject()->name + " switches itself off");
        // Switching off also runs OnDisable, which takes back the ad listener added in OnEnable.
        gameObject()->SetActive(false);
        return;
    }
    kept = this;
    engine::DontDestroyOnLoad(gameObject());
    if (!isVertical) {
        // With `isVertical` false the alpha is settled here; UpdateHeight returns at once for such
        // a strip.
        MyUGUI::FadeImmediate(transform(), IsBangScreen() ? 1.0f : 0.0f);
        return;
    }
    UpdateHeight();
}

void BangScreenView::OnEnable() { engine::EventBus::AddListener<MyADEvent>(Listener(this)); }

void BangScreenView::OnDisable() { engine::EventBus::RemoveListener<MyADEvent>(Listener(this)); }

void BangScreenView::OnADEvent(const MyADEvent& event) {
    if (event.EventName == "UpdateHeight") UpdateHeight();
}

void BangScreenView::UpdateHeight() {
    if (!isVertical) return;
    // A 1080 x 2400 portrait screen has aspect 0.45, below 0.5, and is taller than wide, so the
    // notch is 64.
    const int notch = layout::IsPortrait() && IsBangScreen() && engine::Screen::height() > engine::Screen::width()
                          ? layout::kNotch
                          : 0;
    MyUGUI::FadeImmediate(transform(), notch == layout::kNotch ? 1.0f : 0.0f);
    if (engine::RectTransform* rect = RectOf(this)) {
        rect->SetAnchors({0, 1}, {1, 1});
        // `lineHeight` is halved as an integer: 101 with a notch of 64 gives -50 - 64 = -114.
        rect->SetAnchoredPosition({0, static_cast<float>(-lineHeight / 2 - notch)});
    }
    if (engine::RectTransform* bg = BGImg.Get()) {
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, static_cast<float>(notch));
        // With `lineHeight` 100 and a notch of 64 the strip is at y = -114 and the picture 50 + 32
        // = 82 above it. With centred pivots and anchors the picture then covers -64 to 0, from
        // the screen edge down to the strip.
        bg->SetAnchoredPosition({0, lineHeight * 0.5f + notch / 2.0f});
    }
}

// Unlike UpdateHeight this does not look at `isVertical`.
void BangScreenView::UpdateWidth() {
    const int notch = layout::IsLandscape() && IsBangScreen() && engine::Screen::width() > engine::Screen::height()
                          ? layout::kNotch
                          : 0;
    MyUGUI::FadeImmediate(transform(), notch == layout::kNotch ? 1.0f : 0.0f);
    if (engine::RectTransform* rect = RectOf(this))
        rect->SetAnchoredPosition({static_cast<float>(-lineHeight / 2 - notch), 0});
    if (engine::RectTransform* bg = BGImg.Get()) {
        bg->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, static_cast<float>(notch));
        bg->SetAnchoredPosition({lineHeight * 0.5f + notch / 2.0f, 0});
    }
}
