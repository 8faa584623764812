/*
 * Lists component classes as template arguments, grouped by source folder, and passes them to the
 * engine's registration in a single function. The list is kept by hand: a class renamed or removed
 * elsewhere stops this code from compiling, while a class left off the list raises no error here.
 * Nothing here runs by itself, so RegisterTypes has to be called before loading scene data that
 * relies on these names.
 */
#include "foundation/RegisterFoundationTypes.h"

#include "engine/core/Type.h"
#include "foundation/messages/MyGameStart.h"
#include "foundation/objects/DestroyByTime.h"
#include "foundation/objects/DontDestoryGO.h"
#include "foundation/objects/TimedDestroy.h"
#include "foundation/scene/AwakeStartPos.h"
#include "foundation/scene/ChangeScaleScript.h"
#include "foundation/scene/DataInt.h"
#include "foundation/scene/Mark.h"
#include "foundation/scene/MyCount.h"
#include "foundation/scene/MyEditorScriptCtrl.h"
#include "foundation/scene/PositionZ20.h"
#include "foundation/scene/SWSimpleCameraFollow.h"
#include "foundation/scene/TestPanels.h"
#include "foundation/scene/UseMicrophone.h"
#include "foundation/sound/BGSoundPlay.h"
#include "foundation/sound/MusicBtnScript.h"
#include "foundation/sound/MyButtonSound.h"
#include "foundation/sound/PlayBGMusic.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/timing/LimitOnceExec.h"
#include "foundation/timing/LoopExec.h"
#include "foundation/language/MyAppLanguage.h"
#include "foundation/language/MyChangeLanguageButton.h"
#include "foundation/language/MyLanguageSelectPack.h"
#include "foundation/language/MyLocalizationItemBase.h"
#include "foundation/saves/PlayerSaveDataEx.h"
#include "foundation/saves/SaveDataManager.h"
#include "foundation/saveload/DisplaySL.h"
#include "foundation/saveload/GameObjectInfo.h"
#include "foundation/saveload/GameObjectSL.h"
#include "foundation/saveload/PicLoad.h"
#include "foundation/saveload/Texture2DSL.h"
#include "foundation/saveload/TxtHandle.h"

namespace foundation {

// Class names are written unqualified although some, such as MyAppLanguage, live in the global
// namespace; lookup from inside foundation finds them there, but a class of the same name declared
// in foundation would hide them. Only components belong in the lists: MyLanguageEvent comes from
// an included header too, but is a plain record and is left out.
void RegisterTypes() {
    // foundation/messages/
    engine::RegisterComponentTypes<MyGameStart>();
    // foundation/objects/
    engine::RegisterComponentTypes<DestroyByTime, DontDestoryGO, TimedDestroy>();
    // foundation/scene/
    engine::RegisterComponentTypes<AwakeStartPos, ChangeScaleScript, DataInt, EditorMarkPos, Mark, MyCount,
                                   MyEditorScriptCtrl, PositionZ20, SWSimpleCameraFollow>();
    // Continues the scene folder's list in a second call. Several names here, such as SendTest and
    // TestLine, match no header name, so an include that looks unneeded may be what declares them.
    engine::RegisterComponentTypes<ReceiveTest, SendTest, Test, TestLine, TestTouchBtn, UseMicrophone>();
    // foundation/sound/
    engine::RegisterComponentTypes<BGSoundPlay, MusicBtnScript, MyButtonSound, PlayBGMusic>();
    // foundation/timing/
    engine::RegisterComponentTypes<LimitExec, LimitOnceExec, LoopExec>();
    // foundation/language/
    engine::RegisterComponentTypes<MyAppLanguage, MyChangeLanguageButton, MyLanguageSelectPack, MyLocalizationGOItem, MyLocalizationImageItem, MyLocalizationItemBase, MyLocalizationTextItem>();
    // foundation/saves/
    engine::RegisterComponentTypes<PlayerSaveDataEx, SaveDataManager>();
    // foundation/saveload/
    engine::RegisterComponentTypes<DisplaySL, GameObjectInfo, GameObjectSL, PicLoad, Texture2DSL, TxtHandle>();
}

}  // namespace foundation
