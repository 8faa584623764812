/*
 * Turns the saved level and step into what the map offers. Play picks the place, Standby stores it
 * in `nextItem` and `nextAction` and wires the buttons, and LightNextItem lights it, at once or
 * when a story ends. When no place is due, Play schedules FollowUp, which reads the level again
 * and either prepares the new level or opens free play. Standby has to run before a story starts,
 * since the story's end lights whatever `nextItem` holds then.
 */
#include "progress/map/MapCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/objects/GameObjectTools.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "progress/map/MapButtonItem.h"
#include "progress/map/MapLiuChengDisplay.h"
#include "progress/player/LevelSchedule.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "progress/story/PlotDialogueDisplayCreater2.h"
#include "ui/moves/SundownAnim.h"
#include "ui/particles/ParticleManager.h"
#include "ui/scenes/MySceneLoader.h"

void MapCtrl::Reflect(engine::TypeBuilder<MapCtrl>& t) {
    t.Method("Play", &MapCtrl::Play)
        .Method("NextStep", &MapCtrl::NextStep)
        .Method("ShowLiuCheng", &MapCtrl::ShowLiuCheng)
        .Method("UpdateLevel", &MapCtrl::UpdateLevel)
        .Method("NextLevel", &MapCtrl::NextLevel)
        .Method("TiJianStandby", &MapCtrl::TiJianStandby)
        .Method("JianShenStandby", &MapCtrl::JianShenStandby)
        .Method("CanTingStandby", &MapCtrl::CanTingStandby)
        .Method("HuaZhuangStandby", &MapCtrl::HuaZhuangStandby)
        .Method("ZhaoXiangStandby", &MapCtrl::ZhaoXiangStandby)
        .Method("JiangBeiStandby", &MapCtrl::JiangBeiStandby)
        .Method("AllStandby", &MapCtrl::AllStandby)
        .Method("LevelUp", &MapCtrl::LevelUp)
        .Method("LevelDown", &MapCtrl::LevelDown)
        .Method("back1", &MapCtrl::back1)
        .Method("Test", &MapCtrl::Test)
        .Method("Finish", &MapCtrl::Finish);
}

// ---- places ----

MapButtonItem* MapCtrl::ButtonOf(YeMianName place) const {
    // The switch has no default; the return after it covers a value outside the enum. A place
    // whose reference is empty gives nullptr too, so callers test the result.
    switch (place) {
        case YeMianName::TiJian: return tiJianBtn.Get();
        case YeMianName::JianShenFang: return jianShenBtn.Get();
        case YeMianName::CanTing: return canTingBtn.Get();
        case YeMianName::HuaZhuang: return huanZhuangBtn.Get();
        case YeMianName::ZhaoXiang: return zhaoXiangBtn.Get();
        case YeMianName::JiangBei: return jiangBeiBtn.Get();
    }
    return nullptr;
}

const char* MapCtrl::SceneOf(YeMianName place) {
    switch (place) {
        case YeMianName::TiJian: return "LV1";
        case YeMianName::JianShenFang: return "LV2";
        case YeMianName::CanTing: return "LV3";
        case YeMianName::HuaZhuang: return "LV4";
        case YeMianName::ZhaoXiang: return "LV5";
        case YeMianName::JiangBei: return "LV6";
    }
    return "";
}

namespace {
// AllStandby and SetBtnClickActionExcept both walk this list, so a place left out of it would get
// no tap action from either.
constexpr YeMianName kPlaces[] = {YeMianName::TiJian,    YeMianName::JianShenFang, YeMianName::CanTing,
                                  YeMianName::HuaZhuang, YeMianName::ZhaoXiang,    YeMianName::JiangBei};

// Only the pointer is captured, so the name has to outlive the action. The string literals from
// SceneOf do, while the buffer of a temporary string would not.
engine::Action<> LoadAction(const char* scene) {
    return engine::Action<>([scene] { MySceneLoader::LoadScene(scene); });
}
}  // namespace

void MapCtrl::SetBtnClickAction(MapButtonItem* item, engine::Action<> action) {
    if (item) item->ClickEvent(std::move(action));
}

// With a null item no button is excepted, and each one that exists gets the action.
void MapCtrl::SetBtnClickActionExcept(MapButtonItem* item, engine::Action<> action) {
    for (YeMianName place : kPlaces)
        if (MapButtonItem* b = ButtonOf(place); b && b != item) SetBtnClickAction(b, action);
}

// A missing button is logged but does not stop the setup: `nextAction` is still set, so the flow
// panel's start button can load the scene, and the buttons that exist open the panel. For CanTing,
// its own button loads "LV3" and the other five show the panel.
void MapCtrl::Standby(YeMianName place) {
    MapButtonItem* item = ButtonOf(place);
    if (!item) engine::Log::Error(std::string("MapCtrl: no button for ") + SceneOf(place));
    nextItem = item;
    nextAction = LoadAction(SceneOf(place));
    SetBtnClickAction(item, nextAction);
    SetBtnClickActionExcept(item, engine::Action<>::Method(this, &MapCtrl::ShowLiuCheng));
}

void MapCtrl::TiJianStandby() { Standby(YeMianName::TiJian); }
void MapCtrl::JianShenStandby() { Standby(YeMianName::JianShenFang); }
void MapCtrl::CanTingStandby() { Standby(YeMianName::CanTing); }
void MapCtrl::HuaZhuangStandby() { Standby(YeMianName::HuaZhuang); }
void MapCtrl::ZhaoXiangStandby() { Standby(YeMianName::ZhaoXiang); }
void MapCtrl::JiangBeiStandby() { Standby(YeMianName::JiangBei); }

void MapCtrl::AllStandby() {
    for (YeMianName place : kPlaces) SetBtnClickAction(ButtonOf(place), LoadAction(SceneOf(place)));
}

// ---- the visit ----

void MapCtrl::SetGamePackBlocking(bool blocks) {
    if (engine::GameObject* pack = gamePack.Get()) pack->GetOrAddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(blocks);
}

// Blocks input first and schedules its return, then wires the panel buttons and shows the level.
// The badge is faded to 0 here and stays unseen until ShowBadge.
void MapCtrl::Start() {
    SetGamePackBlocking(false);
    MySuperInvoke::Run(kInputHoldSeconds, engine::Action<>::Owned(this, [this] { SetGamePackBlocking(true); }));
    if (engine::Button* b = liuChengViewOpenBtn.Get())
        b->onClick.AddListener(engine::Action<>::Method(this, &MapCtrl::ShowLiuCheng));
    if (engine::Button* b = liuChengStartBtn.Get()) b->onClick.AddListener(engine::Action<>::Method(this, &MapCtrl::NextStep));
    UpdateLevel();
    MyUGUI::FadeImmediate(levelUp.Get(), 0);
}

// Level 1 stands apart because its story has a different component type. The others are indexed by
// level - 2: level 2 reads entry 0 (`plot2_1`) and level 15 reads entry 13 (`plot15_1`). A higher
// last level needs another entry in the array, or the index runs past its end. An unassigned story
// gives nullptr.
engine::GameObject* MapCtrl::IntroStory(int level) const {
    const engine::Ref<PlotDialogueDisplayCreater>* single[] = {&plot2_1,  &plot3_1,  &plot4_1,  &plot5_1,  &plot6_1,
                                                               &plot7_1,  &plot8_1,  &plot9_1,  &plot10_1, &plot11_1,
                                                               &plot12_1, &plot13_1, &plot14_1, &plot15_1};
    if (level == 1) return plot1_1 ? plot1_1->gameObject() : nullptr;
    if (level >= 2 && level <= TotalGameManager::kLastLevel) {
        const auto& plot = *single[level - 2];
        return plot ? plot->gameObject() : nullptr;
    }
    return nullptr;
}

// Both dialogue types are tried because level 1 uses the second one. Either way the end of the
// dialogue calls LightNextItem, which looks at `nextItem` only at that moment.
bool MapCtrl::PlayStory(engine::GameObject* story) {
    const auto light = engine::Action<>::Method(this, &MapCtrl::LightNextItem);
    if (auto* plot = story->GetComponent<PlotDialogueDisplayCreater>()) {
        plot->Play();
        MethodExtensionForVextaEvent::AddListener1Time(plot->finEvent, light);
        return true;
    }
    if (auto* plot = story->GetComponent<PlotDialogueDisplayCreater2>()) {
        plot->Play();
        MethodExtensionForVextaEvent::AddListener1Time(plot->finEvent, light);
        return true;
    }
    engine::Log::Warning("MapCtrl: the story " + story->name + " has no dialogue; nothing is lit");
    return false;
}

// Does nothing while `nextItem` is empty, as it can be after the end story, because AllStandby
// sets no due place.
void MapCtrl::LightNextItem() {
    if (MapButtonItem* item = nextItem.Get()) item->SetActive(true);
}

// At level 3, step 0, the place is prepared and `plot3_1` plays before it lights; at step 1 it
// lights at once. Once PlaceAt has no entry for the step, NextLevel runs and FollowUp comes 6 s
// later. A level outside the valid range opens all places and also leads to FollowUp.
void MapCtrl::Play() {
    currentPlotGO = nullptr;
    TotalGameManager* progress = TotalGameManager::Instance();
    if (!progress) {
        engine::Log::Error("MapCtrl: no TotalGameManager in the scene; nothing is lit");
        return;
    }
    const int level = progress->level;
    const int step = progress->step;
    if (level < 1 || level > TotalGameManager::kLastLevel) {
        engine::Log::Info("通关");
        AllStandby();
    } else if (std::optional<YeMianName> due = LevelSchedule::PlaceAt(level, step)) {
        Standby(*due);
        // Only step 0 has a story. If it is missing, `currentPlotGO` stays empty and the place
        // lights straight away, so the player is not left without a lit button.
        if (step == 0) {
            currentPlotGO = IntroStory(level);
            if (!currentPlotGO) engine::Log::Error("MapCtrl: no intro story for level " + std::to_string(level));
        }
        if (!currentPlotGO)
            LightNextItem();
        else
            PlayStory(currentPlotGO.Get());
        return;
    } else {
        NextLevel();
    }
    // Reached only when no place was due. The 6 s run from the same moment as the badge's 5 s, so
    // after a level rise the badge appears about 1 s before the story.
    MySuperInvoke::Run(kFollowUpDelay, engine::Action<>::Method(this, &MapCtrl::FollowUp));
}

// Reads the level afresh, since NextLevel may have raised it after Play took its copy. Finishing
// level 4 thus prepares the first place of level 5 and plays `plot5_1`.
void MapCtrl::FollowUp() {
    TotalGameManager* progress = TotalGameManager::Instance();
    if (!progress) {
        engine::Log::Error("MapCtrl: no TotalGameManager in the scene; nothing is lit");
        return;
    }
    const int level = progress->level;
    engine::GameObject* story = nullptr;
    if (level >= 2 && level <= TotalGameManager::kLastLevel) {
        if (std::optional<YeMianName> first = LevelSchedule::PlaceAt(level, 0)) Standby(*first);
        story = IntroStory(level);
        if (!story) {
            engine::Log::Error("MapCtrl: no intro story for level " + std::to_string(level));
            LightNextItem();
            return;
        }
    } else {
        // The key is written before the story starts, so leaving during it does not make it play
        // again. Later visits find the key and only open the places.
        if (!engine::PlayerPrefs::HasKey(kEndAnimKey)) {
            engine::PlayerPrefs::SetInt(kEndAnimKey, 1);
            story = plotEnd ? plotEnd->gameObject() : nullptr;
        }
        AllStandby();
    }
    if (story) {
        currentPlotGO = story;
        PlayStory(story);
    }
}

// `nextAction` is empty until a Standby call has filled it, and AllStandby does not fill it.
void MapCtrl::NextStep() {
    if (!nextAction) {
        engine::Log::Error("NextAction is null");
        return;
    }
    MyPlaySound::Play("lets go");
    nextAction();
}

void MapCtrl::ShowLiuCheng() {
    if (MapLiuChengDisplay* panel = liuChengView.Get())
        panel->Show();
    else
        engine::Log::Error("MapCtrl: no flow panel");
}

void MapCtrl::UpdateLevel() {
    TotalGameManager* progress = TotalGameManager::Instance();
    if (!progress) {
        engine::Log::Error("MapCtrl: no TotalGameManager in the scene; the level is not shown");
        return;
    }
    // The number is written for any level, while the panel and its open button go off past the
    // last one: level 16 shows "16" without them.
    if (engine::Text* text = levelText.Get()) text->SetText(std::to_string(progress->level));
    const bool inPlay = progress->level <= TotalGameManager::kLastLevel;
    GameObjectTools::SetActive(liuChengViewOpenBtn.Get(), inPlay);
    GameObjectTools::SetActive(liuChengView.Get(), inPlay);
}

// The progress moves on at once, but the number on screen keeps the old level until ShowBadge
// calls UpdateLevel.
void MapCtrl::NextLevel() {
    if (SundownAnim* sunset = sundownAnim.Get()) sunset->Play();
    if (TotalGameManager* progress = TotalGameManager::Instance()) progress->NextLevel();
    MySuperInvoke::Run(kBadgeDelay, engine::Action<>::Method(this, &MapCtrl::ShowBadge));
}

void MapCtrl::ShowBadge() {
    // Start left the badge at 0, so it is made visible again before it begins to rise.
    MyUGUI::FadeImmediate(levelUp.Get(), 1);
    MyUGUI::AnchorMoveToWithFade(levelUp.Get(), {0, kBadgeRise}, 1);
    UpdateLevel();
    ParticleManager::BigSuccess();
    MyPlaySound::Play("升级");
}

// ---- debug buttons ----

namespace {
// The step goes back to 0 so that the chosen level begins with its first place and its story. The
// scene restarts even without a manager, and then no level is set.
void SetProgressAndRestart(int level) {
    if (TotalGameManager* progress = TotalGameManager::Instance()) {
        progress->level = level;
        progress->step = 0;
    }
    MySceneLoader::ReStart();
}
}  // namespace

// There is no upper stop: going up from level 15 gives 16, which Play treats as free play.
void MapCtrl::LevelUp() {
    TotalGameManager* progress = TotalGameManager::Instance();
    SetProgressAndRestart(progress ? progress->level + 1 : 1);
}

void MapCtrl::LevelDown() {
    TotalGameManager* progress = TotalGameManager::Instance();
    // Level 0 would open free play on the map while the places refuse to end.
    SetProgressAndRestart(progress && progress->level > 1 ? progress->level - 1 : 1);
}

void MapCtrl::back1() { SetProgressAndRestart(1); }

void MapCtrl::Test() {
    if (engine::Text* text = levelText.Get()) ParticleManager::SmallSuccess(text->transform());
}

void MapCtrl::Finish() { finEvent.Invoke(); }
