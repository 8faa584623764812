/*
 * Both lookups return a borrowed pointer that may be null and has to be tested by the caller, who
 * also owns the `warned` flag that limits the log to one line.
 */
#include "interaction/pads/FloatValueSteps.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/sound/MyPlaySound.h"
#include "ui/particles/ParticleManager.h"
#include "ui/progress/ProgressBar.h"
#include "ui/steps/UIInteractiveManager.h"

namespace pads {

ProgressBar* Bar(bool& warned) {
    ProgressBar* bar = ProgressBar::Instance.Get();
    if (!bar && !warned) engine::Log::Info("progressBar is null");
    // Nothing here clears the flag, so a bar lost a second time is not reported again.
    if (!bar) warned = true;
    return bar;
}

UIInteractiveManager* Steps(engine::Transform* ui, bool& warned) {
    UIInteractiveManager* steps = ui ? ui->gameObject()->GetComponent<UIInteractiveManager>() : nullptr;
    if (!steps && !warned) engine::Log::Info("UIInteractiveManager is null");
    if (!steps) warned = true;
    return steps;
}

void SmallSuccessAt(engine::Transform* at) {
    ParticleManager::SmallSuccess(at);
    MyPlaySound::SmallSuccess();
}

}  // namespace pads
