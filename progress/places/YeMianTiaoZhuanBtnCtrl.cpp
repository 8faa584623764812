/*
 * Offers the way out of a finished place and moves the saved progress on by one step. ShowNext and
 * Show share a rate limit; both, like the six named Standby methods, can lead to Standby, which
 * finds the place's view, shows it and rewires its button. The tap runs OnButtonTap, then
 * BtnClick, then AdvanceStepOnce, while NextLevel reaches AdvanceStepOnce directly. stepTaken_
 * joins these paths: it starts false with each new object and nothing here resets it.
 */
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/LimitExec.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "progress/places/VictoryView.h"
#include "progress/player/LevelSchedule.h"
#include "progress/player/TotalGameManager.h"
#include "ui/scenes/MySceneLoader.h"
#include "ui/views/ViewItemDisplay.h"

// Show is overloaded for int and YeMianName, so its address needs the cast to pick one; the int
// form is the one registered.
void YeMianTiaoZhuanBtnCtrl::Reflect(engine::TypeBuilder<YeMianTiaoZhuanBtnCtrl>& t) {
    t.Method("ShowNext", &YeMianTiaoZhuanBtnCtrl::ShowNext)
        .Method("Show", static_cast<void (YeMianTiaoZhuanBtnCtrl::*)(int)>(&YeMianTiaoZhuanBtnCtrl::Show))
        .Method("BtnClick", &YeMianTiaoZhuanBtnCtrl::BtnClick)
        .Method("TiJianStandby", &YeMianTiaoZhuanBtnCtrl::TiJianStandby)
        .Method("JianShenStandby", &YeMianTiaoZhuanBtnCtrl::JianShenStandby)
        .Method("CanTingStandby", &YeMianTiaoZhuanBtnCtrl::CanTingStandby)
        .Method("HuaZhuangStandby", &YeMianTiaoZhuanBtnCtrl::HuaZhuangStandby)
        .Method("ZhaoXiangStandby", &YeMianTiaoZhuanBtnCtrl::ZhaoXiangStandby)
        .Method("JiangBeiStandby", &YeMianTiaoZhuanBtnCtrl::JiangBeiStandby)
        .Method("NextLevel", &YeMianTiaoZhuanBtnCtrl::NextLevel)
        .Method("TestPlay", &YeMianTiaoZhuanBtnCtrl::TestPlay)
        .Method("Finish", &YeMianTiaoZhuanBtnCtrl::Finish);
}

// Gives nullptr both when the place's reference is empty and when the value names no place;
// Standby logs either case and stops.
ViewItemDisplay* YeMianTiaoZhuanBtnCtrl::ViewOf(YeMianName place) const {
    switch (place) {
        case YeMianName::TiJian: return tiJianView.Get();
        case YeMianName::JianShenFang: return jianShenView.Get();
        case YeMianName::CanTing: return canTingView.Get();
        case YeMianName::HuaZhuang: return huaZhuangView.Get();
        case YeMianName::ZhaoXiang: return zhaoXiangGuanView.Get();
        case YeMianName::JiangBei: return jiangBeiGuanView.Get();
    }
    return nullptr;
}

// Returns string literals, which live as long as the program, so the tap action made in Standby
// can keep the bare pointer after that call has ended.
const char* YeMianTiaoZhuanBtnCtrl::SceneOf(YeMianName place) {
    switch (place) {
        case YeMianName::TiJian: return "Lv1";
        case YeMianName::JianShenFang: return "Lv2";
        case YeMianName::CanTing: return "Lv3";
        case YeMianName::HuaZhuang: return "Lv4";
        case YeMianName::ZhaoXiang: return "Lv5";
        case YeMianName::JiangBei: return "Lv6";
    }
    return "";
}

void YeMianTiaoZhuanBtnCtrl::ShowNext() {
    if (!LimitExec::Instance()->IsUsable("Show", kShowInterval, this)) return;
    const TotalGameManager* progress = TotalGameManager::Instance();
    if (!progress) {
        engine::Log::Error("YeMianTiaoZhuanBtnCtrl: no TotalGameManager in the scene; no button shown");
        return;
    }
    // TotalGameManager counts on past the last level, so 16 is a normal value here. It must not
    // reach LevelSchedule, whose empty answer would lead to NextLevel and one more step.
    if (progress->level <= 0 || progress->level > TotalGameManager::kLastLevel) {
        engine::Log::Info("通关");
        return;
    }
    // The step is read but not changed here. Level 2 has three places: at step 1, index 2 exists
    // and its button is shown; at step 2, index 3 does not, so this object's NextLevel runs, which
    // raises the step and not the level.
    if (std::optional<YeMianName> next = LevelSchedule::PlaceAt(progress->level, progress->step + 1))
        Standby(*next);
    else
        NextLevel();
}

void YeMianTiaoZhuanBtnCtrl::Show(YeMianName place) {
    const int value = static_cast<int>(place);
    // The range is tested before the rate limit, so a value outside the enum never asks for the
    // time slot shared with ShowNext.
    if (value < 0 || value > 5) return;
    if (!LimitExec::Instance()->IsUsable("Show", kShowInterval, this)) return;
    Standby(place);
}

// Applies no rate limit itself, so the named Standby methods below act on each call.
void YeMianTiaoZhuanBtnCtrl::Standby(YeMianName place) {
    ViewItemDisplay* view = ViewOf(place);
    if (!view) {
        engine::Log::Error(std::string("YeMianTiaoZhuanBtnCtrl: no button view for ") + SceneOf(place));
        return;
    }
    view->Show();
    auto* button = view->gameObject()->GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("YeMianTiaoZhuanBtnCtrl: the view " + view->gameObject()->name + " has no button");
        return;
    }
    const char* scene = SceneOf(place);
    // The show's action replaces the earlier ones, so a button shown twice still advances once.
    MethodExtensionForVextaEvent::ChangeListener(button->onClick,
                                                 engine::Action<>::Owned(this, [this, scene] { OnButtonTap(scene); }));
}

void YeMianTiaoZhuanBtnCtrl::TiJianStandby() { Standby(YeMianName::TiJian); }
void YeMianTiaoZhuanBtnCtrl::JianShenStandby() { Standby(YeMianName::JianShenFang); }
void YeMianTiaoZhuanBtnCtrl::CanTingStandby() { Standby(YeMianName::CanTing); }
void YeMianTiaoZhuanBtnCtrl::HuaZhuangStandby() { Standby(YeMianName::HuaZhuang); }
void YeMianTiaoZhuanBtnCtrl::ZhaoXiangStandby() { Standby(YeMianName::ZhaoXiang); }
void YeMianTiaoZhuanBtnCtrl::JiangBeiStandby() { Standby(YeMianName::JiangBei); }

// The flag is tested before the load, so a second tap in the same visit cannot start another scene
// change. BtnClick follows LoadScene, so this object must still be alive when that call returns.
void YeMianTiaoZhuanBtnCtrl::OnButtonTap(const char* scene) {
    if (stepTaken_) {
        engine::Log::Warning("YeMianTiaoZhuanBtnCtrl: this visit has taken its step already; the tap is ignored");
        return;
    }
    MySceneLoader::LoadScene(scene);
    BtnClick();
}

void YeMianTiaoZhuanBtnCtrl::AdvanceStepOnce() {
    if (stepTaken_) {
        engine::Log::Warning("YeMianTiaoZhuanBtnCtrl: this visit has taken its step already; it is not taken again");
        return;
    }
    TotalGameManager* progress = TotalGameManager::Instance();
    if (!progress) {
        engine::Log::Error("YeMianTiaoZhuanBtnCtrl: no TotalGameManager in the scene; the step is not taken");
        return;
    }
    // Set once the manager is found, so an attempt without one leaves the visit free to take its
    // step later.
    stepTaken_ = true;
    progress->NextStep();
}

// The sound plays on each call, even when AdvanceStepOnce then refuses the step.
void YeMianTiaoZhuanBtnCtrl::BtnClick() {
    MyPlaySound::Play("lets go");
    AdvanceStepOnce();
}

// Leaves the stored step equal to the list's length: the third place of level 2 is step 2, which
// becomes 3, and PlaceAt(2, 3) is empty. The view is shown even when the step was refused.
void YeMianTiaoZhuanBtnCtrl::NextLevel() {
    AdvanceStepOnce();
    if (VictoryView* victory = VictoryView::Instance.Get())
        victory->Victory();
    else
        engine::Log::Error("YeMianTiaoZhuanBtnCtrl: no VictoryView in the scene");
}

void YeMianTiaoZhuanBtnCtrl::Finish() { finEvent.Invoke(); }
