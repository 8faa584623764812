/*
 * Cross-fades two items by the progress of the RotatingTouchControl beside it; without that
 * control, set-up leaves both items untouched.
 */
#include "interaction/knobs/RotatingTouchValueEvent.h"

#include "foundation/ui/MyUGUI.h"
#include "interaction/knobs/RotatingTouchControl.h"

namespace {
// No longer than the gap between turns counted by the control's update, so one fade has had its
// time before the next starts.
constexpr float kFade = 0.1f;
}

void RotatingTouchValueEvent::Start() {
    auto* control = GetComponent<RotatingTouchControl>();
    if (!control) return;
    control->ValueChangeEvent.AddListener(engine::Action<float>::Method(this, &RotatingTouchValueEvent::ValueChange));
    if (engine::Transform* hide = ToHideItem.Get()) MyUGUI::FadeImmediate(hide, 1);
    if (engine::Transform* show = ToShowItem.Get()) MyUGUI::FadeImmediate(show, 0);
}

void RotatingTouchValueEvent::ValueChange(float value) {
    // At a progress of 0.3 this item goes to 0.7 and the other to 0.3.
    if (engine::Transform* hide = ToHideItem.Get()) MyUGUI::Fade(hide, 1 - value, kFade);
    if (engine::Transform* show = ToShowItem.Get()) MyUGUI::Fade(show, value, kFade);
}

void RotatingTouchValueEvent::Reflect(engine::TypeBuilder<RotatingTouchValueEvent>& t) {
    t.Method("Play", &RotatingTouchValueEvent::Play)
        .Method("ValueChange", &RotatingTouchValueEvent::ValueChange)
        .Method("Finish", &RotatingTouchValueEvent::Finish);
}
