/*
 * Passes straight through: base Play, then NextStep in the same call.
 */
#include "ui/steps/UIItemScale.h"

void UIItemScale::Play() {
    UIInteractiveItem::Play();
    NextStep();
}
