#include "content/RegisterContentTypes.h"

#include "content/ButtonsDemoScreen.h"
#include "content/DragDemoGateCheck.h"
#include "content/DragDemoTargetAnim.h"
#include "content/ProgressBarLog.h"
#include "content/KnobDemo.h"
#include "content/MicLevelMeter.h"
#include "content/PaintSaveDemo.h"
#include "content/SceneAnnouncer.h"
#include "content/SettingsDemoComponents.h"
#include "content/StepProgressRelay.h"
#include "engine/core/Type.h"

namespace content {

void RegisterTypes() {
    engine::RegisterComponentTypes<DragDemoTargetAnim, DragDemoGateCheck, KnobDemoFlow, MicLevelMeter, ProgressBarLog,
                                   SceneAnnouncer, SettingsDemoBurst, SettingsDemoScreen, StepProgressRelay>();
    engine::RegisterComponentTypes<PaintSaveDemo>();
    engine::RegisterComponentTypes<DragDemoTargetAnim, DragDemoGateCheck, ProgressBarLog, SceneAnnouncer,
                                   SettingsDemoBurst, SettingsDemoScreen, StepProgressRelay>();
    engine::RegisterComponentTypes<ButtonsDemoScreen>();
}

}  // namespace content
