/*
 * Hands the sample content's component classes to the engine in one call, as a list of template
 * arguments. The list is fixed at compile time: a class joins it by hand, with the header that
 * defines it included above.
 */
#include "content/RegisterContentTypes.h"

#include "content/AppsDemo.h"
#include "content/BurstPicture.h"
#include "content/ButtonsDemoScreen.h"
#include "content/ScrollDemoScreen.h"
#include "content/CraftDemo.h"
#include "content/DragDemoGateCheck.h"
#include "content/DragDemoTargetAnim.h"
#include "content/DressRoomDemo.h"
#include "content/KnobDemo.h"
#include "content/LookPictureName.h"
#include "content/MicLevelMeter.h"
#include "content/PaintSaveDemo.h"
#include "content/PlayroomDemo.h"
#include "content/ProgressBarLog.h"
#include "content/SceneAnnouncer.h"
#include "content/SettingsDemoComponents.h"
#include "content/StepProgressRelay.h"
#include "content/SupermarketSampleParts.h"
#include "engine/core/Type.h"

namespace content {

// There are more classes here than content headers above, because some headers bring several
// components. When a header gains a second component, its include is already in place and only
// this list has to grow.
void RegisterTypes() {
    engine::RegisterComponentTypes<AppTilesDemo, BurstPicture, ButtonsDemoScreen, CraftDemoRibbonPoint, DragDemoTargetAnim, DragDemoGateCheck,
                                   DressRoomDemoStart, DressRoomRevealPainter, KnobDemoFlow, LookPictureName, MicLevelMeter,
                                   PaintSaveDemo, PlayroomDemoFlow, ProgressBarLog, SceneAnnouncer,
                                   ScrollDemoScreen, SettingsDemoBurst, SettingsDemoScreen, StepProgressRelay,
                                   SupermarketSampleGift, StationCleanPlaceholder,
                                   SupermarketSampleLog>();
}

}  // namespace content
