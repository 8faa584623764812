#include "ui/steps/UIItemScale.h"

#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(UIItemScale);

void UIItemScale::Play() {
    UIInteractiveItem::Play();
    NextStep();
}
