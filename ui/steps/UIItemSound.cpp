/*
 * Starts the sound and moves on without waiting for its end.
 */
#include "ui/steps/UIItemSound.h"

#include "foundation/sound/MyPlaySound.h"

void UIItemSound::Play() {
    UIInteractiveItem::Play();
    MyPlaySound::Play(soundName, 0);
    NextStep();
}
