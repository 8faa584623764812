#include "interaction/RegisterInteractionTypes.h"

#include "engine/core/Type.h"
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
#include "interaction/lines/DragDrawCurve.h"
#include "interaction/lines/DragDrawLine.h"
#include "interaction/lines/DragDrawLineItemAnim.h"
#include "interaction/lines/DragDrawLineManager.h"
#include "interaction/lines/DragDrawLineManager2.h"
#include "interaction/lines/DragDrawLineManager3.h"
#include "interaction/lines/DrawLineManager.h"
#include "interaction/lines/DrawPointAnim.h"
#include "interaction/triggers/TriggerActivation.h"

namespace interaction {

void RegisterTypes() {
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
    // interaction/guide/
    engine::RegisterComponentTypes<Guide, Guide2, GuideClickPos, GuideParticleRound, GuideWithTimeScale>();
    // interaction/lines/
    engine::RegisterComponentTypes<DragDrawCurve, DragDrawLine, DragDrawLineItemAnim, DragDrawLineManager,
                                   DragDrawLineManager2, DragDrawLineManager3, DrawLineManager, DrawPointAnim>();
    // interaction/triggers/
    engine::RegisterComponentTypes<TriggerActivation>();
}

}  // namespace interaction
