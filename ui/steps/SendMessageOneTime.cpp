/*
 * The step is already switched on when its message goes out.
 */
#include "ui/steps/SendMessageOneTime.h"

void SendMessageOneTime::Play() {
    UIInteractiveItem::Play();
    myMessage.SendMessage();
    NextStep();
}
