/*
 * Starts the fill, the effect sweep and the sound from one Play call, none of them waiting for
 * another.
 */
#include "ui/start/TitleDisplay.h"

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "foundation/sound/MyPlaySound.h"

void TitleDisplay::Reflect(engine::TypeBuilder<TitleDisplay>& t) { t.Method("Play", &TitleDisplay::Play); }

void TitleDisplay::Awake() {
    // Keeps the full picture from showing before the first Play.
    if (engine::Image* img = title.Get()) img->SetFillAmount(0);
}

void TitleDisplay::Play() {
    if (engine::Image* img = title.Get()) {
        // Emptied again so that a repeated Play fills from 0 and not from where the last one
        // ended.
        img->SetFillAmount(0);
        engine::Tweens::FillAmount(img, 1, 2).SetDelay(0.3f);
    }
    if (effect && movePos) engine::Tweens::MoveX(effect->transform(), movePos->position().x, 2);
    MyPlaySound::Play(soundName, 0);
}
