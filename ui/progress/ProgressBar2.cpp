/*
 * Replaces the slider of the base bar with a filled picture and a travelling head, while the base
 * still handles the view, particles and isShowing. The timed Show of the base works here too,
 * since it calls these overrides.
 */
#include "ui/progress/ProgressBar2.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/timing/LimitExec.h"
#include "ui/progress/ProgressBarDisplay.h"

void ProgressBar2::Reflect(engine::TypeBuilder<ProgressBar2>& t) {
    t.Method("ShowWithZero", &ProgressBar2::ShowWithZero).Method("Hide", &ProgressBar2::Hide);
}

void ProgressBar2::ShowWithZero() {
    if (engine::Transform* head = headImg.Get())
        if (engine::Transform* start = headImgStartPos.Get()) head->SetPosition(start->position());
    // Show returns true just when the bar was hidden; a bar already showing keeps its fill, though
    // its head has moved back. Duration 0 sets the fill without a tween.
    if (Show())
        if (ProgressBarDisplay* d = display.Get()) d->UpdateValue(0, 0);
}

void ProgressBar2::UpdateValue(float value, float duration) {
    if (ProgressBarDisplay* d = display.Get()) d->UpdateValue(value, duration);
    if (engine::Transform* head = headImg.Get()) {
        engine::Transform* start = headImgStartPos.Get();
        engine::Transform* end = headImgEndPos.Get();
        if (start && end) {
            head->SetParent(end, true);
            // The world point between the two, given to the tween in the head's new parent space.
            engine::Vector3 s = start->position(), e = end->position();
            // Measured back from the end: with start x 0, end x 100 and value 0.25, this is 100 -
            // 100 * 0.75 = 25. The value is not clamped, so one above 1 carries the head past the
            // end.
            engine::Vector3 world = e + (s - e) * (1 - value);
            engine::Tweens::LocalMove(head, end->InverseTransformPoint(world), duration);
        } else {
            engine::Log::Warning("ProgressBar2: the head's start or end point is missing (" + gameObject()->name + ")");
        }
    }
    // An update inside the interval still moves the fill and head; just its event is dropped.
    if (LimitExec::Instance()->IsUsable("UpdateValue", 0.5f, this)) valueChangeEvent.Invoke();
}

void ProgressBar2::Hide(bool check) {
    ProgressBar::Hide(check);
    // The fill tween belongs to the display, so the base's tweener.Kill() does not reach it.
    if (ProgressBarDisplay* d = display.Get()) d->Set0();
}
