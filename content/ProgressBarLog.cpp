/*
 * Reads the bar's shown value after each frame's updates and logs the quarter marks it has passed,
 * keeping count in quarters_ so that a mark is not repeated.
 */
#include "content/ProgressBarLog.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/progress/ProgressBarDisplay.h"

namespace content {

namespace {
const char* const kMarks[] = {"0.25", "0.5", "0.75", "1"};
}

void ProgressBarLog::Start() {
    if (!bar) bar = GetComponent<ProgressBar>();
    if (!bar) engine::Log::Warning("ProgressBarLog: no progress bar on " + gameObject()->name);
}

float ProgressBarLog::Shown() const {
    const ProgressBar* b = bar.Get();
    if (!b) return -1;
    // ProgressBar2 has to be tested first, as it is also a ProgressBar.
    if (auto* b2 = dynamic_cast<const ProgressBar2*>(b)) {
        const ProgressBarDisplay* display = b2->display.Get();
        const engine::Image* fill = display ? display->fill.Get() : nullptr;
        return fill ? fill->fillAmount() : -1;
    }
    const engine::Slider* slider = b->slider.Get();
    return slider ? slider->normalizedValue() : -1;
}

void ProgressBarLog::LateUpdate() {
    const float shown = Shown();
    if (shown < 0) return;
    // A hair of tolerance: a value summed in steps of single precision may end just short of a mark.
    const int quarters = std::min(4, static_cast<int>(std::floor(shown * 4 + 1e-4f)));
    // quarters_ is the index of the next mark to log. A jump from 0.2 to 0.8 logs three marks in
    // one frame; a fall to 0.3 sets it back to 1, so 0.5 is due again.
    if (quarters < quarters_) quarters_ = quarters;
    for (; quarters_ < quarters; ++quarters_) engine::Log::Info(std::string("Progress bar at ") + kMarks[quarters_]);
}

}  // namespace content
