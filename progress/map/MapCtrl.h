// The map scene's controller. Play looks the player's (level, step) up in LevelSchedule and lights
// the due place's button: at step 0 after the level's intro story, at any other step at once. A tap on
// the lit button loads its scene ("LV1".."LV6"); a tap on any other place, or on the flow panel's open
// button, opens the flow panel, whose start button runs NextStep (the lit place). When the step has
// passed the level's list, the sunset plays, the level rises (saved at once), the badge shows 5 s
// later and after 6 s the new level's intro story plays and its first place lights. After level 15
// the end story plays once ("EndAnimPlay") and all six places open for free play.
//
// The map takes no tap in its first 0.8 s (the canvas group of `gamePack`). Tap listeners added to
// the place buttons accumulate for the visit; every timed step is a delayed call, cancelled by a
// scene load.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/Singleton.h"
#include "progress/places/YeMianName.h"

class MapButtonItem;
class MapLiuChengDisplay;
class PlotDialogueDisplayCreater;
class PlotDialogueDisplayCreater2;
class SundownAnim;

class MapCtrl : public Singleton<MapCtrl> {
    ENGINE_COMPONENT(MapCtrl, Singleton<MapCtrl>)
public:
    MapCtrl() = default;
    MapCtrl(const MapCtrl&) = default;

    static constexpr float kInputHoldSeconds = 0.8f;
    static constexpr float kBadgeDelay = 5.0f;
    static constexpr float kFollowUpDelay = 6.0f;
    static constexpr float kBadgeRise = 150.0f;  // canvas units, over 1 s
    static constexpr const char* kEndAnimKey = "EndAnimPlay";

    engine::Ref<SundownAnim> sundownAnim;
    engine::Ref<engine::GameObject> gamePack;
    engine::Ref<engine::Button> liuChengViewOpenBtn;
    engine::Ref<engine::Button> liuChengStartBtn;
    engine::Ref<MapLiuChengDisplay> liuChengView;
    engine::Ref<MapButtonItem> tiJianBtn, jianShenBtn, canTingBtn, huanZhuangBtn, zhaoXiangBtn, jiangBeiBtn;
    engine::Ref<PlotDialogueDisplayCreater2> plot1_1;
    engine::Ref<PlotDialogueDisplayCreater> plot2_1, plot3_1, plot4_1, plot5_1, plot6_1, plot7_1, plot8_1, plot9_1,
        plot10_1, plot11_1, plot12_1, plot13_1, plot14_1, plot15_1;
    engine::Ref<PlotDialogueDisplayCreater> plotEnd;
    engine::Ref<engine::GameObject> currentPlotGO;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Transform> levelUp;
    engine::Ref<MapButtonItem> nextItem;
    engine::Action<> nextAction;
    engine::Event<> finEvent;

    // Decides and lights the due place (started once by scene data after the scene opens).
    void Play();
    // Runs `nextAction` with "lets go"; "NextAction is null" (error) when nothing is due.
    void NextStep();
    void ShowLiuCheng();
    // The level into `levelText`; the flow panel and its open button only while the level is 1 to 15.
    void UpdateLevel();
    // Sunset, level + 1 saved, and 5 s later the badge.
    void NextLevel();
    // Each makes its place the due one: `nextItem`, `nextAction` (load its scene), the action on its
    // button and the flow panel on the other five. None lights the button.
    void TiJianStandby();
    void JianShenStandby();
    void CanTingStandby();
    void HuaZhuangStandby();
    void ZhaoXiangStandby();
    void JiangBeiStandby();
    // Every button gets the load of its own scene; `nextItem` and `nextAction` stay.
    void AllStandby();
    void SetBtnClickAction(MapButtonItem* item, engine::Action<> action);
    // SetBtnClickAction on each of the six buttons but the given one, in field order.
    void SetBtnClickActionExcept(MapButtonItem* item, engine::Action<> action);
    // Debug buttons: the progress manager's fields set in memory only, then the scene restarts.
    // LevelDown stops at level 1.
    void LevelUp();
    void LevelDown();
    void back1();
    void Test();
    void Finish();

    // The button of a place, and the scene the map loads for it ("LV1".."LV6").
    MapButtonItem* ButtonOf(YeMianName place) const;
    static const char* SceneOf(YeMianName place);

    static void Reflect(engine::TypeBuilder<MapCtrl>& t);

protected:
    void Start() override;

private:
    void Standby(YeMianName place);
    engine::GameObject* IntroStory(int level) const;
    // Plays the story object's dialogue and lights `nextItem` at its end; false (nothing lit) when
    // the object carries neither dialogue component.
    bool PlayStory(engine::GameObject* story);
    void LightNextItem();
    void FollowUp();
    void ShowBadge();
    void SetGamePackBlocking(bool blocks);
};
