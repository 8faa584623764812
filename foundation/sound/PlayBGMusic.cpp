/*
 * Awake passes the clip straight on, whether or not one is set.
 */
#include "foundation/sound/PlayBGMusic.h"

#include "engine/audio/BackgroundMusic.h"

void PlayBGMusic::Awake() { engine::BackgroundMusic::Instance().PlayMusic(BGMusic); }
