/*
 * Hands the component classes of the minigames to the engine's type registry, as template
 * arguments of a row of RegisterComponentTypes calls. Since the classes are named as types, a
 * class needs two entries here: its header among the includes and its name in one of the calls. A
 * misspelt name stops the build, but a class left out of the calls gives no error in this file.
 * The calls share no state and pass no results to each other, so a class may stand in whichever
 * group suits it.
 */
#include "minigames/RegisterMinigameTypes.h"

#include "engine/core/Type.h"
#include "minigames/JianDaoCtrl.h"
#include "minigames/card/ChengJiDanCtrl.h"
#include "minigames/clock/ClockCtrl.h"
#include "minigames/countdown/ComicShow.h"
#include "minigames/countdown/CountDown.h"
#include "minigames/countdown/CountDown2.h"
#include "minigames/cutting/HuaXianCaiJianAnim.h"
#include "minigames/cutting/HuaXianCaiJianCtrl.h"
#include "minigames/cutting/HuaXianCaiJianCtrl2.h"
#include "minigames/kitchen/BeatEggsAnim.h"
#include "minigames/kitchen/BlenderAnim.h"
#include "minigames/kitchen/ClockCtrl2.h"
#include "minigames/kitchen/FlourSieveGame.h"
#include "minigames/kitchen/GanMianAnim.h"
#include "minigames/kitchen/GanMianCtrl.h"
#include "minigames/kitchen/JiaoBanCtrl.h"
#include "minigames/kitchen/JiaoBanJiAnimWithDragItem.h"
#include "minigames/kitchen/KnifeAnim.h"
#include "minigames/kitchen/LinYuShuiZhuAnim.h"
#include "minigames/kitchen/ShaLaJiangAnim.h"
#include "minigames/mix/MixGame.h"
#include "minigames/mix/MixStarItem.h"
#include "minigames/mix/MixTurnBottomAnim.h"
#include "minigames/oven/KaoXiangCtrl.h"
#include "minigames/paint/YouQiItem.h"
#include "minigames/paint/YouQiTongGame.h"
#include "minigames/rubbing/RubbingGame.h"
#include "minigames/puzzle/OperatingArmCtrl.h"
#include "minigames/puzzle/PuzzleCtrl.h"
#include "minigames/puzzle/PuzzleItem.h"
#include "minigames/puzzle/PuzzleItemCreater.h"
#include "minigames/puzzle/PuzzleStartArea.h"
#include "minigames/puzzle/TrashCan.h"
#include "minigames/scissors/DrawLineAndScissorsGame.h"
#include "minigames/scissors/JianDaoWithArrowBtn.h"
#include "minigames/screws/BanShouLuoSiAnim.h"
#include "minigames/screws/BanShouLuoSiAnim2.h"
#include "minigames/screws/LuoSiAnimBase.h"
#include "minigames/screws/LuoSiDaoTotalCtrl.h"
#include "minigames/screws/Lv2ShuGuiLuoSiAnim.h"
#include "minigames/screws/Lv2ShuGuiLuoSiAnim2.h"
#include "minigames/sprinkle/SaGuoLiAnim.h"
#include "minigames/sprinkle/SanWenYuXuXianCtrl.h"
#include "minigames/sprinkle/SanWenYuXuXianItemAnim.h"
#include "minigames/taps/DropClickGame.h"
#include "minigames/taps/DropClickItem.h"
#include "minigames/taps/UnlockGame.h"
#include "minigames/tools/ChuiZiAnim.h"
#include "minigames/tools/NieZiCtrl.h"
#include "minigames/tools/ZhenCtrl.h"
#include "minigames/universal/UniversalGameManager.h"
#include "minigames/wiring/DianXianGame.h"
#include "minigames/wiring/JieXianZhuAnim.h"
#include "minigames/mabu/MaBuCaAnim.h"
#include "minigames/mabu/MaBuCaAnim2.h"
#include "minigames/mabu/MaBuGame.h"
#include "minigames/pets/HuanYiJianPetAnim.h"
#include "minigames/pets/PetShowerCtrl.h"
#include "minigames/pets/PetTotalCtrl.h"
#include "minigames/props/ChongMove.h"
#include "minigames/props/LoopDisplayItem.h"
#include "minigames/props/MyLine.h"
#include "minigames/props/MySpriteTail.h"
#include "minigames/props/PaoPaoItem.h"
#include "minigames/props/SaoBaAnim.h"
#include "minigames/props/UIBGLoopMoveBack.h"

namespace minigames {

// The groups follow themes, not folders, so look for a class by its name: ClockCtrl from clock/
// stands with the kitchen props, RubbingGame from rubbing/ with the cooking props, and the classes
// of cutting/ share a call with those of tools/ and screws/. An entry covers just the class it
// names. Numbered variants such as CountDown and CountDown2 are types of their own, and each has
// its own entry.
void RegisterTypes() {
    // Only the type is named here. The methods that can be reached by name are listed in the
    // class's own Reflect, as JianDaoCtrl does for AnimPlay and AnimLoopStop, so adding or
    // renaming such a method needs no change in this list.
    engine::RegisterComponentTypes<JianDaoCtrl, JianDaoWithArrowBtn, DrawLineAndScissorsGame>();
    // The call takes any number of types, three above and one here, so a new class can join an
    // existing call or get a call of its own.
    engine::RegisterComponentTypes<UniversalGameManager>();
    // The build puzzle.
    engine::RegisterComponentTypes<PuzzleCtrl, PuzzleItem, PuzzleStartArea, TrashCan, OperatingArmCtrl,
                                   PuzzleItemCreater>();
    // Count-downs and the comic panel.
    engine::RegisterComponentTypes<CountDown, CountDown2, ComicShow>();
    // Games: falling items, timing pointer, wiring, paint bucket, the report card.
    engine::RegisterComponentTypes<DropClickGame, DropClickItem, UnlockGame, DianXianGame, JieXianZhuAnim,
                                   YouQiTongGame, YouQiItem, ChengJiDanCtrl>();
    // Tool props, dotted-line cuts and screws.
    engine::RegisterComponentTypes<ZhenCtrl, NieZiCtrl, ChuiZiAnim, HuaXianCaiJianAnim, HuaXianCaiJianCtrl,
                                   HuaXianCaiJianCtrl2, LuoSiAnimBase, Lv2ShuGuiLuoSiAnim, Lv2ShuGuiLuoSiAnim2,
                                   BanShouLuoSiAnim, BanShouLuoSiAnim2, LuoSiDaoTotalCtrl>();
    // Kitchen props.
    engine::RegisterComponentTypes<FlourSieveGame, GanMianCtrl, GanMianAnim, BeatEggsAnim, ShaLaJiangAnim,
                                   JiaoBanCtrl, BlenderAnim, JiaoBanJiAnimWithDragItem, KnifeAnim, LinYuShuiZhuAnim,
                                   ClockCtrl2, ClockCtrl>();
    // Cooking props: sprinkling, cut lines, stirring, the oven, grating in passes.
    engine::RegisterComponentTypes<SaGuoLiAnim, SanWenYuXuXianCtrl, SanWenYuXuXianItemAnim, MixGame, MixStarItem,
                                   MixTurnBottomAnim, KaoXiangCtrl, RubbingGame>();
    // minigames/mabu/
    engine::RegisterComponentTypes<MaBuGame, MaBuCaAnim2, MaBuCaAnim>();
    // Pets and moving props.
    engine::RegisterComponentTypes<PetTotalCtrl, PetShowerCtrl, HuanYiJianPetAnim, SaoBaAnim, ChongMove,
                                   UIBGLoopMoveBack, MySpriteTail, MyLine, LoopDisplayItem, PaoPaoItem>();
}

}  // namespace minigames
