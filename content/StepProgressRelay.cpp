/*
 * Polls the manager's step index once a frame and turns each change into log lines and a bar
 * value, with seen_ remembering the last index handled.
 */
#include "content/StepProgressRelay.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveItem.h"
#include "ui/steps/UIInteractiveManager.h"

namespace content {

void StepProgressRelay::Start() {
    if (!manager) manager = GetComponent<UIInteractiveManager>();
    if (!manager) engine::Log::Warning("StepProgressRelay: no UIInteractiveManager on " + gameObject()->name);
    if (!bar) bar = ProgressBar::Instance;
}

void StepProgressRelay::LateUpdate() {
    UIInteractiveManager* m = manager.Get();
    if (!m) return;
    const int index = m->currentIndex;
    if (index == seen_) return;
    // Resetting to -1 makes the code below show the bar at zero and log from step 1 again.
    if (index < seen_) seen_ = -1;  // played again from the start
    if (index < 0) return;

    const int count = static_cast<int>(m->items.size());
    const std::string& panel = m->gameObject()->name;
    ProgressBar* b = bar.Get();
    if (seen_ < 0 && b) b->ShowWithZero();
    // Catches up on steps skipped between frames: from seen_ 0 to index 3 of 3, it logs steps 2
    // and 3, then the finish.
    for (int k = seen_ + 1; k <= std::min(index, count - 1); ++k) {
        const UIInteractiveItem* step = m->items[k].Get();
        engine::Log::Info(panel + ": step " + std::to_string(k + 1) + "/" + std::to_string(count) + " " +
                          (step ? step->gameObject()->name : std::string("(gone)")));
    }
    if (index >= count) engine::Log::Info(panel + ": finished");
    seen_ = index;
    if (b) b->UpdateValue(count > 0 ? static_cast<float>(std::min(index, count)) / static_cast<float>(count) : 1.0f,
                          fillTime);
}

}  // namespace content
