#include "content/RegisterContentTypes.h"

#include "content/BurstPicture.h"
#include "content/ButtonsDemoScreen.h"
#include "content/ScrollDemoScreen.h"
#include "content/DragDemoGateCheck.h"
#include "content/DragDemoTargetAnim.h"
#include "content/KnobDemo.h"
#include "content/MicLevelMeter.h"
#include "content/PaintSaveDemo.h"
#include "content/PlaceholderPlace.h"
#include "content/PlayroomDemo.h"
#include "content/ProgressBarLog.h"
#include "content/SceneAnnouncer.h"
#include "content/SettingsDemoComponents.h"
#include "content/StepProgressRelay.h"
#include "content/StubCookingStep.h"
#include "engine/core/Type.h"

namespace content {

void RegisterTypes() {
    engine::RegisterComponentTypes<BurstPicture, ButtonsDemoScreen, DragDemoTargetAnim, DragDemoGateCheck, KnobDemoFlow,
                                   MicLevelMeter, PaintSaveDemo, PlaceholderPlace, PlayroomDemoFlow, ProgressBarLog,
                                   SceneAnnouncer, ScrollDemoScreen, SettingsDemoBurst, SettingsDemoScreen,
                                   StepProgressRelay, StubCookingStep>();
}

}  // namespace content
