/*
 * Hands the interaction component classes to the engine's type registration, in one pass and
 * grouped by the folder their headers are in. The includes supply the class definitions and
 * RegisterTypes names the classes as template arguments, so the two lists have to be kept in step
 * by hand. An include alone registers nothing, while a name whose header is not included does not
 * compile. The file keeps no state of its own.
 */
#include "interaction/RegisterInteractionTypes.h"

#include "engine/core/Type.h"
#include "interaction/arrows/ArrowOrbitBtn.h"
#include "interaction/arrows/DragItemWithArrowBtn.h"
#include "interaction/drag/DisplayChangeWithTrigger.h"
#include "interaction/boxes/Item2BoxAnim.h"
#include "interaction/boxes/ItemChangeBoxAnim.h"
#include "interaction/boxes/ItemDrag2DIsplay.h"
#include "interaction/boxes/ItemFlyInOut.h"
#include "interaction/boxes/ItemMoveToNewPosAnim.h"
#include "interaction/boxes/ItemOutBoxAnim.h"
#include "interaction/boxes/PickUpItemAnimBase.h"
#include "interaction/carry/ItemCarry.h"
#include "interaction/carry/ItemDrag2Inventory.h"
#include "interaction/carry/ItemDrag2Trigger.h"
#include "interaction/carry/ItemEntersInventory.h"
#include "interaction/carry/ItemRelay.h"
#include "interaction/carry/ItemTrigger.h"
#include "interaction/containers/ItemCarry2.h"
#include "interaction/containers/ItemCarryHand.h"
#include "interaction/containers/ItemDrag2InventoryType2.h"
#include "interaction/containers/ItemInventory.h"
#include "interaction/drag/DragItem.h"
#include "interaction/drag/DragItemAnimLauncher.h"
#include "interaction/drag/DragItemAnimReceiver.h"
#include "interaction/drag/DragItemClickCtrl.h"
#include "interaction/drag/DragItemContinuousAnim.h"
#include "interaction/drag/DragItemContinuousAnimBase.h"
#include "interaction/drag/DragItemContinuousAnimCreater.h"
#include "interaction/drag/DragItemRangeArea.h"
#include "interaction/drag/DragItemRub.h"
#include "interaction/drag/DragItemScheduleDisplay.h"
#include "interaction/drag/DragItemSound.h"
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
#include "interaction/guides/BlackUnmaskCtrl.h"
#include "interaction/guides/BlackUnmaskCtrl2.h"
#include "interaction/guides/DragFloatGuide.h"
#include "interaction/guides/DragItemGuide.h"
#include "interaction/guides/DragItemGuide2.h"
#include "interaction/guides/InteractiveGuide.h"
#include "interaction/guides/InteractiveGuide2.h"
#include "interaction/knobs/OvenKnobCtrl.h"
#include "interaction/knobs/RotateBtn.h"
#include "interaction/knobs/RotateRangeCtrl.h"
#include "interaction/knobs/RotatingTouchControl.h"
#include "interaction/knobs/RotatingTouchControl2.h"
#include "interaction/knobs/RotatingTouchValueEvent.h"
#include "interaction/scrolldrag/DragBtn.h"
#include "interaction/scrolldrag/DragBtnCreater.h"
#include "interaction/scrolldrag/DragBtnSwitch.h"
#include "interaction/scrolldrag/DragDirectionCheckBtn.h"
#include "interaction/scrolldrag/DragItemWithScrollRect.h"
#include "interaction/scrolldrag/DragItemWithScrollRectCreater.h"
#include "interaction/scrolldrag/UISwitchAndDragBtn2Create.h"
#include "interaction/scrolldrag/UISwitchAndDragBtnCreate.h"
#include "interaction/pads/ClickBoom.h"
#include "interaction/pads/DragWithFloatValue.h"
#include "interaction/pads/DragWithFloatValue2.h"
#include "interaction/pads/MyTouchPad.h"
#include "interaction/pads/TouchAreaBase.h"
#include "interaction/pads/TouchBtn.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "interaction/track/DragItemMovementTrackGuide.h"
#include "interaction/lines/DragDrawCurve.h"
#include "interaction/lines/DragDrawLine.h"
#include "interaction/lines/DragDrawLineItemAnim.h"
#include "interaction/lines/DragDrawLineManager.h"
#include "interaction/lines/DragDrawLineManager2.h"
#include "interaction/lines/DragDrawLineManager3.h"
#include "interaction/lines/DrawLineManager.h"
#include "interaction/lines/DrawPointAnim.h"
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

// A new component needs its header included above and its name added to the group of its folder;
// if the name is forgotten, the code still compiles and the class is simply not registered here.
// Some headers bring in more than one class: ItemDrag2Nothing, ItemCarryHand2 and ItemInventory2
// are listed below without an include of the same name. The drag folder is split over two calls,
// and guide and guides are separate folders with similar class names. There is no guard against a
// second call, which would pass the whole set to the engine again.
void RegisterTypes() {
    // interaction/arrows/
    engine::RegisterComponentTypes<ArrowOrbitBtn, DragItemWithArrowBtn>();
    // interaction/boxes/
    engine::RegisterComponentTypes<Item2BoxAnim, ItemChangeBoxAnim, ItemDrag2DIsplay, ItemFlyInOut, ItemMoveToNewPosAnim,
                                   ItemOutBoxAnim, PickUpItemAnimBase>();
    // interaction/carry/
    engine::RegisterComponentTypes<ItemCarry, ItemDrag2Inventory, ItemDrag2Nothing, ItemDrag2Trigger,
                                   ItemEntersInventory, ItemRelay, ItemTrigger>();
    // interaction/containers/
    engine::RegisterComponentTypes<ItemCarry2, ItemCarryHand, ItemCarryHand2, ItemDrag2InventoryType2, ItemInventory,
                                   ItemInventory2>();
    // interaction/drag/
    engine::RegisterComponentTypes<DragItem, DragItemAnimLauncher, DragItemAnimReceiver, DragItemContinuousAnim,
                                   DragItemContinuousAnimBase, DragItemContinuousAnimCreater, DragItemToTarget,
                                   ItemActionTrigger, ItemActionTrigger2, ItemActionTrigger3, ItemActionTrigger4>();
    // interaction/drag/: the drag item's add-ons
    engine::RegisterComponentTypes<DisplayChangeWithTrigger, DragItemClickCtrl, DragItemRangeArea, DragItemRub,
                                   DragItemScheduleDisplay, DragItemSound>();
    // interaction/guide/
    engine::RegisterComponentTypes<Guide, Guide2, GuideClickPos, GuideParticleRound, GuideWithTimeScale>();
    // interaction/guides/
    engine::RegisterComponentTypes<BlackUnmaskCtrl, BlackUnmaskCtrl2, DragFloatGuide, DragItemGuide, DragItemGuide2,
                                   InteractiveGuide, InteractiveGuide2>();
    // interaction/knobs/
    engine::RegisterComponentTypes<OvenKnobCtrl, RotateBtn, RotateRangeCtrl, RotatingTouchControl, RotatingTouchControl2,
                                   RotatingTouchValueEvent>();
    // interaction/pads/
    engine::RegisterComponentTypes<ClickBoom, DragWithFloatValue, DragWithFloatValue2, MyTouchPad, TouchAreaBase, TouchBtn>();
    // interaction/track/
    engine::RegisterComponentTypes<DragItemMovementTrack, DragItemMovementTrackGuide>();
    // interaction/lines/
    engine::RegisterComponentTypes<DragDrawCurve, DragDrawLine, DragDrawLineItemAnim, DragDrawLineManager,
                                   DragDrawLineManager2, DragDrawLineManager3, DrawLineManager, DrawPointAnim>();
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
    // interaction/scrolldrag/
    engine::RegisterComponentTypes<DragBtn, DragBtnCreater, DragBtnSwitch, DragDirectionCheckBtn, DragItemWithScrollRect,
                                   DragItemWithScrollRectCreater, UISwitchAndDragBtn2Create, UISwitchAndDragBtnCreate>();
}

}  // namespace interaction
