#include "interaction/RegisterInteractionTypes.h"

#include "engine/core/Type.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/DragItemAnimReceiver.h"
#include "interaction/drag/DragItemContinuousAnim.h"
#include "interaction/drag/DragItemContinuousAnimBase.h"
#include "interaction/drag/DragItemContinuousAnimCreater.h"
#include "interaction/drag/DragItemToTarget.h"
#include "interaction/drag/ItemActionTrigger.h"
#include "interaction/drag/ItemActionTrigger2.h"
#include "interaction/drag/ItemActionTrigger3.h"
#include "interaction/drag/ItemActionTrigger4.h"
#include "interaction/guide/Guide.h"
#include "interaction/guide/Guide2.h"
#include "interaction/guide/GuideClickPos.h"
#include "interaction/guide/GuideParticleRound.h"
#include "interaction/guide/GuideWithTimeScale.h"
#include "interaction/triggers/TriggerActivation.h"
#include "interaction/boards/ItemFinish.h"
#include "interaction/boards/RepeatedlyDragItem.h"
#include "interaction/boards/RepeatedlyDragItemToChange.h"
#include "interaction/boards/RepeatedlyDragItemToChange_withGuide.h"
#include "interaction/boards/StepFinish.h"
#include "interaction/boards/UniversalGame.h"
#include "interaction/drop/DragItemTrigger1Time.h"
#include "interaction/drop/DragItemTrigger1Time_Display.h"
#include "interaction/drop/DragToTrigger.h"
#include "interaction/drop/UIDragAbility.h"
#include "interaction/drop/UIDragFSM.h"
#include "interaction/follow/DragOneTime.h"
#include "interaction/follow/FollowMouse.h"
#include "interaction/follow/PathMove.h"
#include "interaction/paint/BrushDragItem.h"
#include "interaction/paint/ImageChange3.h"
#include "interaction/reveal/BrushChangeImage.h"
#include "interaction/reveal/BrushChangeImageMul.h"
#include "interaction/reveal/ImageChange.h"
#include "interaction/reveal/ImageChange2.h"
#include "interaction/reveal/ImageChangeCompletion.h"
#include "interaction/reveal/ImageChangeManager.h"

namespace interaction {

void RegisterTypes() {
    // interaction/drag/
    engine::RegisterComponentTypes<DragItem, DragItemAnimLauncher, DragItemAnimReceiver, DragItemContinuousAnim,
                                   DragItemContinuousAnimBase, DragItemContinuousAnimCreater, DragItemToTarget,
                                   ItemActionTrigger, ItemActionTrigger2, ItemActionTrigger3, ItemActionTrigger4>();
    // interaction/guide/
    engine::RegisterComponentTypes<Guide, Guide2, GuideClickPos, GuideParticleRound, GuideWithTimeScale>();
    // interaction/triggers/
    engine::RegisterComponentTypes<TriggerActivation>();
    // interaction/boards/
    engine::RegisterComponentTypes<ItemFinish, RepeatedlyDragItem, RepeatedlyDragItemToChange, RepeatedlyDragItemToChange_withGuide, StepFinish, UniversalGame>();
    // interaction/drop/
    engine::RegisterComponentTypes<DragItemTrigger1Time, DragItemTrigger1Time_Display, DragToTrigger, UIDragAbility, UIDragFSM>();
    // interaction/follow/
    engine::RegisterComponentTypes<DragOneTime, FollowMouse, PathMove>();
    // interaction/reveal/
    engine::RegisterComponentTypes<BrushChangeImage, BrushChangeImageMul, ImageChange, ImageChange2, ImageChangeCompletion, ImageChangeManager>();
    // interaction/paint/
    engine::RegisterComponentTypes<BrushDragItem, ImageChange3>();
}

}  // namespace interaction
