// The reveal variant that counts pixels instead of check points: `map` starts empty (reveal mode,
// alpha 0) or at `zeroValue` (erase mode) with no picture behind it, each disc paints black at alpha 1
// (reveal) or 0.01 (erase) into the pixels not yet done, and the completion is the share of all
// width x height pixels painted since Init. A pixel is done above alpha 0.5 in reveal mode and below
// `zeroValue` in erase mode (so the starting `zeroValue` is not done yet). The disc is a square from
// -drawRange to drawRange - 1 on each axis cut to the circle of radius drawRange.
//
// Each disc uploads the texture at once and, with `showProgressBar`, moves the progress bar
// (shown at zero first, then completion / completionStandard over 0.2 s). At the standard the bar is
// set to 1 and hidden 0.2 s later, the whole picture is shown (or erased) and `finishEvent` is raised:
// once until the next Init. Later hits still paint.
#pragma once

#include "engine/core/Event.h"
#include "interaction/reveal/ImageChange.h"

class ProgressBar;

class ImageChange2 : public ImageChange {
    ENGINE_COMPONENT(ImageChange2, ImageChange)
public:
    ImageChange2() = default;
    ImageChange2(const ImageChange2&) = default;

    engine::Event<> finishEvent;
    int rightCount = 0;  // pixels painted since Init
    int pointCount = 0;  // width x height
    bool showProgressBar = false;
    engine::Ref<ProgressBar> progressBar;  // the scene's bar when unset

    using ImageChange::DisplayOriginColor;
    void Init() override;
    // Once until the next Init: the finished picture, then `finishEvent`.
    void Finish() override;
    void DisplayOriginColor(engine::Vector3 position, engine::GameObject* obj, bool checkFinish) override;
    void DisplayOriginColor() override;

    // The colour's pixel is done in the current mode.
    bool ColorIsRight(engine::Color colour) const;

    static void Reflect(engine::TypeBuilder<ImageChange2>& t);

protected:
    void Awake() override;

private:
    bool Done(uint8_t alpha) const;
    ProgressBar* Bar();
};
