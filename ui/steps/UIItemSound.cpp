#include "ui/steps/UIItemSound.h"

#include "foundation/GameComponent.h"
#include "foundation/sound/MyPlaySound.h"

GAME_COMPONENT_TYPE(UIItemSound);

void UIItemSound::Play() {
    UIInteractiveItem::Play();
    MyPlaySound::Play(soundName, 0);
    NextStep();
}
