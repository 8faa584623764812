/*
 * Names the UI component types to the engine's type registry, so that one call to RegisterTypes
 * covers the components from the ui folders included here. The work is a flat run of
 * RegisterComponentTypes calls, grouped by source folder, with the types passed as template
 * arguments and no run-time data. Nothing is registered when the program merely loads this code;
 * it happens when the function runs. A new component needs two edits here, its header among the
 * includes and its name in a list. A name without its declaration stops the build, while a type
 * left out of the lists compiles without any message.
 */
#include "ui/RegisterUITypes.h"

#include "engine/core/Type.h"
#include "ui/scenes/BackBtnAction.h"
#include "ui/scenes/FullScreenNextBtn.h"
#include "ui/scenes/GameSceneRunManager.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/scenes/ReloadScene.h"
#include "ui/scenes/SceneChangeCtrl.h"
#include "ui/scenes/ScreenFadeControl.h"
#include "ui/anims/ImageDisplay.h"
#include "ui/anims/UIFadeAnim.h"
#include "ui/anims/UIFrameAnim.h"
#include "ui/anims/UILongTimeReminder.h"
#include "ui/anims/UILoopRotateAnim.h"
#include "ui/anims/UIPunchRotationAnim.h"
#include "ui/anims/UIRotate.h"
#include "ui/anims/UIScaleAnim.h"
#include "ui/anims/UIimageShowAndFade.h"
#include "ui/characters/AnimArrayPlay.h"
#include "ui/characters/AnimBG.h"
#include "ui/characters/AnimTest.h"
#include "ui/characters/CharacterSampleAnim_idle.h"
#include "ui/characters/Cloud2DMoveAnim.h"
#include "ui/characters/EyeFollowMouse.h"
#include "ui/characters/EyeWinkAnim.h"
#include "ui/characters/SweatAnim.h"
#include "ui/effects/MarkDisplayEffect.h"
#include "ui/effects/MarkDisplayEffect2.h"
#include "ui/moves/SundownAnim.h"
#include "ui/moves/UIJumpAnim.h"
#include "ui/moves/UIJumpAnim2.h"
#include "ui/moves/UIMoveAnim.h"
#include "ui/moves/UIMoveAnim2.h"
#include "ui/moves/UIMovePath.h"
#include "ui/moves/UIMovePathAutoLoop.h"
#include "ui/moves/UIPosReset.h"
#include "ui/progress/ProgressBar.h"
#include "ui/progress/ProgressBar2.h"
#include "ui/progress/ProgressBarDisplay.h"
#include "ui/progress/SliderFiller.h"
#include "ui/progress/SliderGuideCtrl.h"
#include "ui/relays/PointerDown.h"
#include "ui/relays/PointerEnter.h"
#include "ui/start/StartSceneTemplate.h"
#include "ui/start/TitleDisplay.h"
#include "ui/start/TitleDisplay2.h"
#include "ui/steps/DelayOneTime.h"
#include "ui/steps/SendEventOneTime.h"
#include "ui/steps/SendMessageOneTime.h"
#include "ui/steps/UIInteractiveCreate.h"
#include "ui/steps/UIInteractiveItem.h"
#include "ui/steps/UIInteractiveManager.h"
#include "ui/steps/UIInteractiveTriggerItem.h"
#include "ui/steps/UIItemFade.h"
#include "ui/steps/UIItemScale.h"
#include "ui/steps/UIItemSound.h"
#include "ui/views/UIAnimBase.h"
#include "ui/views/UIView.h"
#include "ui/views/ViewController.h"
#include "ui/views/ViewDisplay.h"
#include "ui/views/ViewItemDisplay.h"
#include "ui/views/WaitView.h"
#include "ui/particles/DIYParticle.h"
#include "ui/particles/EffectShow.h"
#include "ui/particles/PL_RandomRotate.h"
#include "ui/particles/ParticleAutoStart.h"
#include "ui/particles/ParticleDisplay.h"
#include "ui/particles/ParticleGuide.h"
#include "ui/particles/ParticleManager.h"
#include "ui/particles/STypeParticle.h"
#include "ui/particles/STypeParticleArray.h"
#include "ui/transitions/BlackViewTransition.h"
#include "ui/transitions/ImageViewTransition.h"
#include "ui/words/UIFlowWord.h"
#include "ui/words/WordFlowEffect.h"
#include "ui/words/WordFlowEffectManager.h"
#include "ui/steps/UIInteractiveItemShadow.h"
#include "ui/buttons/BtnClickEffect.h"
#include "ui/buttons/ButtonGroupLock.h"
#include "ui/buttons/ButtonItem.h"
#include "ui/buttons/ButtonPackage.h"
#include "ui/buttons/ButtonWithEvent.h"
#include "ui/buttons/CallExternalMethod.h"
#include "ui/buttons/ClickOneTime.h"
#include "ui/buttons/CloseBtn.h"
#include "ui/buttons/GroupBtn.h"
#include "ui/buttons/HideWhenTouch.h"
#include "ui/buttons/MyButtonClickAnim.h"
#include "ui/buttons/MyButtonClickAnim2.h"
#include "ui/buttons/MyButtonClickAnimAD.h"
#include "ui/buttons/MyButtonClickAnim_AD.h"
#include "ui/buttons/ShowWhenUnTouch.h"
#include "ui/buttons/TransparentAreaClick.h"
#include "ui/buttons/UIButtonChange.h"
#include "ui/items/ItemDisplayAnim.h"
#include "ui/items/ItemDisplayAnim2.h"
#include "ui/items/ItemDisplayAnim3.h"
#include "ui/items/ItemDisplayAnimBase.h"
#include "ui/items/ItemDisplayAnimWithGuide.h"
#include "ui/items/ItemFadeChange.h"
#include "ui/items/ItemSelectEffectBG.h"
#include "ui/items/ItemSelectEffectBtn.h"
#include "ui/items/ItemShowAnim.h"
#include "ui/layout/BangScreenUICtrl.h"
#include "ui/layout/BangScreenView.h"
#include "ui/layout/UIMargin.h"
#include "ui/layout/UIScaleWithScreen.h"
#include "ui/layout/UIScaleWithScreen2.h"
#include "ui/layout/UpperUICanvasCtrl.h"
#include "ui/layout/ViewDisplayWithADBanner.h"
#include "ui/layout/ViewDisplayWithADBanner2.h"
#include "ui/display/DisplayComponents.h"
#include "ui/display/DisplayShows.h"
#include "ui/lists/ScrollLists.h"
#include "ui/lists/LinkMenuCtrl.h"
#include "ui/lists/SampleScrollViewCreater.h"
#include "ui/lists/ScrollViewDragItem.h"
#include "ui/lists/ScrollViewDragItemCreater.h"
#include "ui/lists/ScrollViewWithDragCreateBtn.h"
#include "ui/lists/ScrollViewWithDragCreateBtn2.h"
#include "ui/lists/ScrollViewWithDressUpBtn.h"
#include "ui/scoreboards/Scoreboards.h"

namespace ui {

// The calls run from top to bottom and nothing here remembers an earlier call, so calling this
// twice goes through the whole list twice. The folder grouping is for readers only: ui/steps/ has
// two calls, the later one just for UIInteractiveItemShadow. Names are looked up from inside
// namespace ui and then outwards, which is how the global class ImageDisplay is found; a class of
// the same name inside ui would be picked instead. Near-identical names such as
// MyButtonClickAnimAD and MyButtonClickAnim_AD are separate types, and each needs its own entry.
void RegisterTypes() {
    // ui/scenes/
    engine::RegisterComponentTypes<BackBtnAction, FullScreenNextBtn, GameSceneRunManager, MySceneLoader, ReloadScene,
                                   SceneChangeCtrl, ScreenFadeControl>();
    // ui/anims/
    engine::RegisterComponentTypes<ImageDisplay, UIFadeAnim, UIFrameAnim, UILongTimeReminder, UILoopRotateAnim,
                                   UIPunchRotationAnim, UIRotate, UIScaleAnim, UIimageShowAndFade>();
    // ui/characters/
    engine::RegisterComponentTypes<AnimArrayPlay, AnimBG, AnimTest, CharacterSampleAnim_idle, Cloud2DMoveAnim,
                                   EyeFollowMouse, EyeWinkAnim, SweatAnim>();
    // ui/effects/
    engine::RegisterComponentTypes<MarkDisplayEffect, MarkDisplayEffect2>();
    // ui/moves/
    engine::RegisterComponentTypes<SundownAnim, UIJumpAnim, UIJumpAnim2, UIMoveAnim, UIMoveAnim2, UIMovePath,
                                   UIMovePathAutoLoop, UIPosReset>();
    // ui/progress/
    engine::RegisterComponentTypes<ProgressBar, ProgressBar2, ProgressBarDisplay, SliderFiller, SliderGuideCtrl>();
    // ui/relays/
    engine::RegisterComponentTypes<PointerDown, PointerEnter>();
    // ui/start/
    engine::RegisterComponentTypes<StartSceneTemplate, TitleDisplay, TitleDisplay2>();
    // ui/steps/
    engine::RegisterComponentTypes<DelayOneTime, SendEventOneTime, SendMessageOneTime, UIInteractiveCreate,
                                   UIInteractiveItem, UIInteractiveManager, UIInteractiveTriggerItem, UIItemFade,
                                   UIItemScale, UIItemSound>();
    // ui/views/
    engine::RegisterComponentTypes<UIAnimBase, UIView, ViewController, ViewDisplay, ViewItemDisplay, WaitView>();
    // ui/particles/
    engine::RegisterComponentTypes<DIYParticle, EffectShow, PL_RandomRotate, ParticleAutoStart, ParticleDisplay, ParticleGuide, ParticleManager, STypeParticle, STypeParticleArray>();
    // ui/transitions/
    engine::RegisterComponentTypes<BlackViewTransition, ImageViewTransition>();
    // ui/words/
    engine::RegisterComponentTypes<UIFlowWord, WordFlowEffect, WordFlowEffectManager>();
    // ui/steps/
    engine::RegisterComponentTypes<UIInteractiveItemShadow>();
    // ui/layout/
    engine::RegisterComponentTypes<BangScreenUICtrl, BangScreenView, UIMargin, UIScaleWithScreen, UIScaleWithScreen2,
                                   UpperUICanvasCtrl, ViewDisplayWithADBanner, ViewDisplayWithADBanner2>();
    // ui/buttons/
    engine::RegisterComponentTypes<BtnClickEffect, ButtonGroupLock, ButtonItem, ButtonPackage, ButtonWithEvent,
                                   CallExternalMethod, ClickOneTime, CloseBtn, GroupBtn, HideWhenTouch,
                                   MyButtonClickAnim, MyButtonClickAnim2, MyButtonClickAnimAD, MyButtonClickAnim_AD,
                                   ShowWhenUnTouch, TransparentAreaClick, UIButtonChange>();
    // ui/items/
    engine::RegisterComponentTypes<ItemDisplayAnim, ItemDisplayAnim2, ItemDisplayAnim3, ItemDisplayAnimBase,
                                   ItemDisplayAnimWithGuide, ItemFadeChange, ItemSelectEffectBG, ItemSelectEffectBG2,
                                   ItemSelectEffectBtn, ItemShowAnim>();
    // ui/display/
    engine::RegisterComponentTypes<SinglePicGradientDisplay, MultiPicGradientDisplay, WaterDisplayAnim,
                                   DisplayInEditor, ScaleController, MoveItemAnim, SlideProjector, MyScreenShowCtrl,
                                   SpriteRendererShowHide, DisplayWithSmoke, MoveOutScreen, PrefabCreater, TargetPos,
                                   MulImageChangeCreater, Image2SpriteRenderer, HideAnim, closedemo>();
    // ui/lists/
    engine::RegisterComponentTypes<ScrollRectTable, ScrollRectTableItem, SampleScrollView, SampleScrollView2,
                                   SampleScrollViewButton>();
    // Second call for ui/lists/. The seven types here each have a header of their own name, unlike
    // the five in the call above, which have no include named after them. When adding a list
    // component, check both calls so that it is entered once. SampleScrollViewCreater here and
    // SampleScrollView above are different types, as are ScrollViewDragItem and
    // ScrollViewDragItemCreater, so neither entry stands in for the other.
    engine::RegisterComponentTypes<LinkMenuCtrl, SampleScrollViewCreater, ScrollViewDragItem, ScrollViewDragItemCreater, ScrollViewWithDragCreateBtn, ScrollViewWithDragCreateBtn2, ScrollViewWithDressUpBtn>();
    // ui/scoreboards/
    engine::RegisterComponentTypes<ScoreboardItem, Scoreboard, ScoreboardHistogram, ScoreboardHistogramGroup>();
}

}  // namespace ui
