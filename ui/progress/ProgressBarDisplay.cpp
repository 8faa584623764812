/*
 * Applies a value to an image's fill amount, by tween or directly, and does nothing without an
 * image.
 */
#include "ui/progress/ProgressBarDisplay.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

void ProgressBarDisplay::Reflect(engine::TypeBuilder<ProgressBarDisplay>& t) {
    t.Method("Set0", &ProgressBarDisplay::Set0).Method("DisplayUpdateTest", &ProgressBarDisplay::DisplayUpdateTest);
}

void ProgressBarDisplay::UpdateValue(float target, float time) {
    engine::Image* image = fill.Get();
    if (!image) return;
    if (time != 0)
        engine::Tweens::FillAmount(image, target, time).SetEase(engine::Ease::Linear);
    else
        image->SetFillAmount(target);
}

// The fill keeps its current amount; a caller wanting an empty picture uses UpdateValue(0, 0).
void ProgressBarDisplay::Set0() {
    if (engine::Image* image = fill.Get()) engine::Tweens::Kill(image);
}

void ProgressBarDisplay::DisplayUpdateTest() {
    // Reads the field value, which UpdateValue does not write.
    if (engine::Image* image = fill.Get()) image->SetFillAmount(value);
}
