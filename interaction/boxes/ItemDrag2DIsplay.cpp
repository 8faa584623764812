/*
 * All the work is done within one AnimPlay call with no delayed step, so Close runs while the
 * target's fade is still under way.
 */
#include "interaction/boxes/ItemDrag2DIsplay.h"

#include "foundation/ui/MyUGUI.h"
#include "interaction/SuccessFeedback.h"
#include "interaction/boxes/TargetAnimSteps.h"

void ItemDrag2DIsplay::Start() { MyUGUI::FadeImmediate(transform(), 0); }

void ItemDrag2DIsplay::AnimPlay(engine::GameObject* targetGO) {
    if (!boxanim::Open(*this, targetGO)) return;
    targetGO->SetActive(false);
    interaction::SmallSuccessAt(transform(), true, true);
    boxanim::Close(targetGO);
}
