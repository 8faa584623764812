/*
 * Switches the step on first, then schedules its end by name.
 */
#include "ui/steps/DelayOneTime.h"

void DelayOneTime::Play() {
    UIInteractiveItem::Play();
    Invoke("NextStep", delayTime);
}
