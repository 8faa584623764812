#include "ui/steps/SendMessageOneTime.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(SendMessageOneTime);

void SendMessageOneTime::Play() {
    UIInteractiveItem::Play();
    myMessage.SendMessage();
    NextStep();
}
