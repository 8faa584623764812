/*
 * Turns one framing value into the scales of people and background and the positions of sliding
 * items. Touch movement goes through ScaleChange, which adds to the stored scaleValue, while the
 * slider calls ScaleValueChange directly; both end there, so a swipe continues from where the
 * slider left off.
 */
#include "services/framing/ScreenShotScale.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScreenCapture.h"
#include "engine/ui/Slider.h"
#include "foundation/sound/MyPlaySound.h"
#include "interaction/pads/TouchAreaBase.h"

namespace {
constexpr const char* kClick = "咔";

void ScaleXY(engine::Transform* t, float s) {
    const engine::Vector3 old = t->localScale();
    t->SetLocalScale({s, s, old.z});
}

void Slide(engine::Transform* moving, engine::Transform* a, engine::Transform* b, float value) {
    // The value is not limited here: marks at 10 and 30 with 0.25 give 15, and a value above 1
    // goes past the second mark.
    moving->SetPosition(a->position() + (b->position() - a->position()) * value);
}
}  // namespace

void ScreenShotScale::Awake() { instance = this; }

void ScreenShotScale::OnDestroy() {
    // Clears the reference only if it still points here, so a newer object that has taken the slot
    // keeps it.
    if (instance.Get() == this) instance = nullptr;
}

void ScreenShotScale::Start() {
    if (TouchAreaBase* area = touchArea.Get())
        area->OnTouch.AddListener(engine::Action<engine::Vector3>::Method(this, &ScreenShotScale::ScaleChange));
    if (engine::Slider* s = scaleSlider.Get())
        s->onValueChanged.AddListener(engine::Action<float>::Method(this, &ScreenShotScale::ScaleValueChange));
}

void ScreenShotScale::ScaleChange(engine::Vector3 movement) {
    MyPlaySound::Play(kClick, 0);
    // Movement counts as a share of kSwipeRange: a quarter of the range adds 0.25, and from 0.9
    // the sum is held at 1.
    scaleValue = std::clamp(scaleValue + movement.y / kSwipeRange, 0.0f, 1.0f);
    ScaleValueChange(scaleValue);
}

void ScreenShotScale::ScaleValueChange(float value) {
    engine::Transform* moving = item.Get();
    engine::Transform* a = itemPos1.Get();
    engine::Transform* b = itemPos2.Get();
    if (moving && a && b) Slide(moving, a, b, value);
    MyPlaySound::Play(kClick, 0);
    scaleValue = value;
    // The scales use this limited copy, while the slides take the value as given.
    const float t = std::clamp(scaleValue, 0.0f, 1.0f);
    auto scaleAll = [t](const std::vector<engine::Ref<engine::Transform>>& nodes, float lo, float hi) {
        for (const auto& r : nodes) {
            // A range from 1 to 2 at t = 0.25 gives 1.25. An empty reference is logged and the
            // remaining nodes are still scaled.
            if (engine::Transform* n = r.Get()) ScaleXY(n, lo + (hi - lo) * t);
            else engine::Log::Error("item is null");
        }
    };
    scaleAll(peopleTrans, peopleScaleMin, peopleScaleMax);
    scaleAll(bgTrans, scaleMin, scaleMax);
    for (const ScreenShotItemPos& rec : ItemArray) {
        engine::Transform* m = rec.Item.Get();
        engine::Transform* pa = rec.PosA.Get();
        engine::Transform* pb = rec.PosB.Get();
        // A record moves only when its item and both marks are present; otherwise it is logged and
        // the loop goes on.
        if (m && pa && pb) Slide(m, pa, pb, scaleValue);
        else engine::Log::Error("item is null");
    }
}

void ScreenShotScale::CaptureScreenshot() { engine::ScreenCapture::CaptureScreenshot(kPhotoFile); }

void ScreenShotScale::Reflect(engine::TypeBuilder<ScreenShotScale>& t) {
    t.Method("ScaleValueChange", &ScreenShotScale::ScaleValueChange)
        .Method("CaptureScreenshot", &ScreenShotScale::CaptureScreenshot)
        .Method("ToMap", &ScreenShotScale::ToMap)
        .Method("ToNext", &ScreenShotScale::ToNext)
        .Method("Restart", &ScreenShotScale::Restart)
        .Method("Step1End", &ScreenShotScale::Step1End);
}
