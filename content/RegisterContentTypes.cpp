#include "content/RegisterContentTypes.h"

#include "content/ButtonsDemoScreen.h"
#include "content/DragDemoGateCheck.h"
#include "content/DragDemoTargetAnim.h"
#include "content/DressRoomDemo.h"
#include "content/KnobDemo.h"
#include "content/MicLevelMeter.h"
#include "content/PaintSaveDemo.h"
#include "content/PlaceholderPlace.h"
#include "content/ProgressBarLog.h"
#include "content/SceneAnnouncer.h"
#include "content/SettingsDemoComponents.h"
#include "content/StepProgressRelay.h"
#include "engine/core/Type.h"

namespace content {

void RegisterTypes() {
    engine::RegisterComponentTypes<ButtonsDemoScreen, DragDemoTargetAnim, DragDemoGateCheck, KnobDemoFlow, MicLevelMeter,
                                   PaintSaveDemo, PlaceholderPlace, ProgressBarLog, SceneAnnouncer, SettingsDemoBurst,
                                   SettingsDemoScreen, StepProgressRelay, DressRoomDemoStart,
                                   DressRoomRevealPainter>();
}

}  // namespace content
