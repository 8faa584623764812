// The body-check place: the heroine shows, the coach speaks (the start dialogue), the player drags the
// heroine onto the scanner, the ruler comes down (1.5 s, "机械降落") and the scan line sweeps over her
// (1.5 s, "扫描"), the body report shows her score, the coach speaks again (the end dialogue) and the
// place ends by the game's rule: the level-complete view once the game is finished, else the button
// of the next place. Then `finEvent`.
//
// The dialogue pair is chosen when the manager wakes, from the level: pair 1 for levels 1-3, 4 for
// 4-6, 7 for 7-9, 10 from level 10 on, 16 once the game is finished. A dialogue left empty in scene
// data is logged and its stage goes on at once, so the place never waits on a missing part.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/Singleton.h"

class DragItem;
class PlotDialogueDisplayCreater;
class TiZhiBaoGaoAnim;
class ViewItemDisplay;

class Lv1GameManager : public Singleton<Lv1GameManager> {
    ENGINE_COMPONENT(Lv1GameManager, Singleton<Lv1GameManager>)
public:
    Lv1GameManager() = default;
    Lv1GameManager(const Lv1GameManager&) = default;

    static constexpr float kViewWait = 0.5f;     // between the heroine, the coach and the dialogue
    static constexpr float kRulerTime = 1.5f;
    static constexpr float kScanTime = 1.5f;

    engine::Ref<ViewItemDisplay> jiaoLian;  // the coach
    engine::Ref<DragItem> renDragItem;      // the heroine; her object carries a ViewItemDisplay
    engine::Ref<PlotDialogueDisplayCreater> plot_Start1, plot_End1;
    engine::Ref<PlotDialogueDisplayCreater> plot_Start4, plot_End4;
    engine::Ref<PlotDialogueDisplayCreater> plot_Start7, plot_End7;
    engine::Ref<PlotDialogueDisplayCreater> plot_Start10, plot_End10;
    engine::Ref<PlotDialogueDisplayCreater> plot_Start16, plot_End16;
    engine::Ref<PlotDialogueDisplayCreater> plot_Start, plot_End;  // the pair of this visit
    engine::Ref<engine::Transform> chiZi;          // the ruler
    engine::Ref<engine::Transform> chiZiMovePos;   // its end height (world y)
    engine::Ref<engine::Transform> saoMianXian;    // the scan line
    engine::Ref<engine::Transform> saoMianXianMovePos;
    engine::Ref<TiZhiBaoGaoAnim> tiZhiBaoGaoAnim;
    engine::Event<> finEvent;

    void Play();
    // The body check's number in the game by level: up to 3 gives 0, 4-6 1, 7-9 2, 10-12 3, 13-14 4,
    // 15 and above 5.
    int GetCurrentIndex() const;
    static int CurrentIndexOf(int level);
    void GamePlay();
    void AnimStart();
    void AnimEnd();
    void BaoGaoEnd();
    void Finish();

    static void Reflect(engine::TypeBuilder<Lv1GameManager>& t);

protected:
    void Awake() override;

private:
    void ChoosePair();
    void ScanStart();
    void ScanEnd();
    // Plays the dialogue and runs `next` when it ends; an empty dialogue is logged and `next` runs now.
    void PlayPlot(PlotDialogueDisplayCreater* plot, const char* field, void (Lv1GameManager::*next)());
};
