#include "foundation/sound/PlayBGMusic.h"

#include "engine/audio/BackgroundMusic.h"
#include "foundation/GameComponent.h"

GAME_COMPONENT_TYPE(PlayBGMusic);

void PlayBGMusic::Awake() { engine::BackgroundMusic::Instance().PlayMusic(BGMusic); }
