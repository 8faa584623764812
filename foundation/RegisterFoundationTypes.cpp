#include "foundation/RegisterFoundationTypes.h"

#include "engine/core/Type.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/objects/DestroyByTime.h"
#include "foundation/objects/DontDestoryGO.h"
#include "foundation/objects/TimedDestroy.h"
#include "foundation/sound/BGSoundPlay.h"
#include "foundation/sound/MusicBtnScript.h"
#include "foundation/sound/MyButtonSound.h"
#include "foundation/sound/PlayBGMusic.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/LimitOnceExec.h"
#include "foundation/timing/LoopExec.h"

namespace foundation {

void RegisterTypes() {
    // foundation/messages/
    engine::RegisterComponentTypes<MyGameStart>();
    // foundation/objects/
    engine::RegisterComponentTypes<DestroyByTime, DontDestoryGO, TimedDestroy>();
    // foundation/sound/
    engine::RegisterComponentTypes<BGSoundPlay, MusicBtnScript, MyButtonSound, PlayBGMusic>();
    // foundation/timing/
    engine::RegisterComponentTypes<LimitExec, LimitOnceExec, LoopExec>();
}

}  // namespace foundation
