/*
 * Cross-fades two looks by the inherited value: at 0.3, displayItem goes to 0.3 and hideItem to
 * 0.7.
 */
#include "progress/restaurant/cooking/Lv3FanChaoAnim.h"

#include "foundation/sound/MyPlaySound.h"
#include "foundation/ui/MyUGUI.h"

void Lv3FanChaoAnim::Anim1Time(DragItem*) {
    MyUGUI::Fade(displayItem.Get(), value, kFade);
    MyUGUI::Fade(hideItem.Get(), 1 - value, kFade);
    MyPlaySound::PlayWithInterval("锅热菜", kSoundInterval, this);
}
