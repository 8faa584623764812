#include "ui/steps/DelayOneTime.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(DelayOneTime);

void DelayOneTime::Play() {
    UIInteractiveItem::Play();
    Invoke("NextStep", delayTime);
}
