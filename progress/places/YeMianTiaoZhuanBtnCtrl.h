// The next-place button set of a place scene. ShowNext, called when the place is done, shows the
// button of the place at index step + 1 of the level's list (LevelSchedule); its tap loads that
// place's scene ("Lv1".."Lv6", the same scenes as the map's "LV1".."LV6"), plays "lets go" and stores
// step + 1 before the new scene opens. After the level's last place ShowNext stores the step past the
// list and shows the level-complete view. Outside levels 1 to 15 it only logs "通关".
//
// One tap, one step: each show replaces the button's run-time tap listeners, and a scene visit
// advances the step at most once (a second advance is logged and ignored). ShowNext and Show share
// one rate limit: a second call within 1 s does nothing.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"
#include "progress/places/YeMianName.h"

class ViewItemDisplay;

class YeMianTiaoZhuanBtnCtrl : public Singleton<YeMianTiaoZhuanBtnCtrl> {
    ENGINE_COMPONENT(YeMianTiaoZhuanBtnCtrl, Singleton<YeMianTiaoZhuanBtnCtrl>)
public:
    using YeMianName = ::YeMianName;

    YeMianTiaoZhuanBtnCtrl() = default;
    YeMianTiaoZhuanBtnCtrl(const YeMianTiaoZhuanBtnCtrl&) = default;

    static constexpr float kShowInterval = 1.0f;

    engine::Ref<ViewItemDisplay> zhaoXiangGuanView;
    engine::Ref<ViewItemDisplay> huaZhuangView;
    engine::Ref<ViewItemDisplay> canTingView;
    engine::Ref<ViewItemDisplay> jianShenView;
    engine::Ref<ViewItemDisplay> tiJianView;
    engine::Ref<ViewItemDisplay> jiangBeiGuanView;
    engine::Event<> finEvent;

    void ShowNext();
    // The button of the given place, under ShowNext's rate limit; a value outside 0 to 5 does nothing.
    void Show(YeMianName place);
    void Show(int place) { Show(static_cast<YeMianName>(place)); }
    // "lets go" and TotalGameManager::NextStep (once per scene visit).
    void BtnClick();
    // Each shows its place's button, whose tap loads the place's scene and runs BtnClick.
    void TiJianStandby();
    void JianShenStandby();
    void CanTingStandby();
    void HuaZhuangStandby();
    void ZhaoXiangStandby();
    void JiangBeiStandby();
    // The step past the level's list, then the level-complete view.
    void NextLevel();
    void TestPlay() { ShowNext(); }
    void Finish();

    ViewItemDisplay* ViewOf(YeMianName place) const;
    // The scene a next-place button loads: "Lv1".."Lv6".
    static const char* SceneOf(YeMianName place);

    static void Reflect(engine::TypeBuilder<YeMianTiaoZhuanBtnCtrl>& t);

private:
    void Standby(YeMianName place);
    // A shown button's tap: the scene load and BtnClick, unless this visit has advanced already.
    void OnButtonTap(const char* scene);
    // NextStep on the progress manager unless this visit has advanced already.
    void AdvanceStepOnce();

    bool stepTaken_ = false;
};
