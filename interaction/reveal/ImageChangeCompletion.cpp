/*
 * Turns the reveal's completion checks into moves of the progress bar, with isShowing and isFinish
 * making the first show and the hide happen once.
 */
#include "interaction/reveal/ImageChangeCompletion.h"

#include "interaction/reveal/ImageChange.h"
#include "ui/progress/ProgressBar.h"

namespace {
constexpr float kBarTime = 0.2f;
}

void ImageChangeCompletion::Start() {
    imageChange = GetComponent<ImageChange>();
    if (ImageChange* reveal = imageChange.Get())
        reveal->ValueChangeEvent.AddListener(engine::Action<float>::Method(this, &ImageChangeCompletion::OnValueChange));
}

void ImageChangeCompletion::OnValueChange(float value) {
    ImageChange* reveal = imageChange.Get();
    ProgressBar* bar = ProgressBar::Instance.Get();
    // Leaving before isShowing is set lets a bar that appears later still start from zero.
    if (!reveal || !bar) return;
    if (!isShowing) {
        isShowing = true;
        bar->ShowWithZero();
    }
    // At a standard of 0.95, completion 0.38 puts the bar at 0.4.
    bar->UpdateValue(reveal->completion / reveal->completionStandard, kBarTime);
    if (value >= 1 && !isFinish) {
        isFinish = true;
        bar->Hide(false);
    }
}
