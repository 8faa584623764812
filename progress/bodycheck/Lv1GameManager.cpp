/*
 * Runs the body check as one chain: heroine and coach appear, the opening plot plays, the heroine
 * is dragged, the ruler and scan line move, the report plays, then the closing plot and the exit.
 * Each stage starts the next from a finEvent listener, a delayed call or a tween's completion. The
 * plot pair is picked once in Awake from the saved level. Most stages with an empty reference log
 * it and go straight on; without the heroine to drag, the chain ends in GamePlay.
 */
#include "progress/bodycheck/Lv1GameManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "foundation/sound/MyPlaySound.h"
#include "foundation/timing/MySuperInvoke.h"
#include "foundation/tools/MethodExtensionForVextaEvent.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/drag/DragItem.h"
#include "progress/bodycheck/TiZhiBaoGaoAnim.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/player/TotalGameManager.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/views/ViewItemDisplay.h"

namespace {
constexpr const char* kRulerSound = "机械降落";
constexpr const char* kScanSound = "扫描";

// Without a progress object the level counts as 1, which selects the first plot pair and index 0.
int CurrentLevel() {
    if (const TotalGameManager* progress = TotalGameManager::Instance()) return progress->level;
    engine::Log::Error("Lv1GameManager: no TotalGameManager in the scene; level 1 assumed");
    return 1;
}

// A missing progress object counts as not over, so Finish then takes the ordinary way on.
bool GameOver() {
    const TotalGameManager* progress = TotalGameManager::Instance();
    return progress && progress->IsGameOver();
}
}  // namespace

void Lv1GameManager::Reflect(engine::TypeBuilder<Lv1GameManager>& t) {
    t.Method("Play", &Lv1GameManager::Play)
        .Method("GamePlay", &Lv1GameManager::GamePlay)
        .Method("AnimStart", &Lv1GameManager::AnimStart)
        .Method("AnimEnd", &Lv1GameManager::AnimEnd)
        .Method("BaoGaoEnd", &Lv1GameManager::BaoGaoEnd)
        .Method("Finish", &Lv1GameManager::Finish);
}

void Lv1GameManager::Awake() {
    MyUGUI::FadeImmediate(saoMianXian.Get(), 0);
    // The pair is fixed here, before Play can use it; a later change of level does not alter
    // plot_Start or plot_End.
    ChoosePair();
}

void Lv1GameManager::ChoosePair() {
    const int level = CurrentLevel();
    // Tested first, because a finished game outranks the level, whatever its number.
    if (GameOver()) {
        plot_Start = plot_Start16;
        plot_End = plot_End16;
    } else if (level <= 3) {
        plot_Start = plot_Start1;
        plot_End = plot_End1;
    } else if (level >= 10) {
        plot_Start = plot_Start10;
        plot_End = plot_End10;
    } else if (level >= 7) {
        plot_Start = plot_Start7;
        plot_End = plot_End7;
    } else {
        plot_Start = plot_Start4;
        plot_End = plot_End4;
    }
}

// Ascending tests, so each needs only its upper bound: 3 gives 0, 8 gives 2, 13 gives 4, and 15 or
// more gives 5. The bands match those of ChoosePair up to level 9, but levels from 10 on are split
// in three here.
int Lv1GameManager::CurrentIndexOf(int level) {
    if (level <= 3) return 0;
    if (level <= 6) return 1;
    if (level <= 9) return 2;
    if (level <= 12) return 3;
    if (level <= 14) return 4;
    return 5;
}

int Lv1GameManager::GetCurrentIndex() const { return CurrentIndexOf(CurrentLevel()); }

// Plays a plot and goes on to `next` when it ends. `field` is used only in the warning; without a
// plot `next` is called at once, so the chain does not hang.
void Lv1GameManager::PlayPlot(PlotDialogueDisplayCreater* plot, const char* field, void (Lv1GameManager::*next)()) {
    if (!plot) {
        engine::Log::Warning(std::string("Lv1GameManager: ") + field + " is empty; going on without it");
        (this->*next)();
        return;
    }
    // Registered before Play, so a plot that ends at once is not missed, and for one time only, so
    // a replay of the plot does not run the stage again.
    MethodExtensionForVextaEvent::AddListener1Time(plot->finEvent, engine::Action<>::Method(this, next));
    plot->Play();
}

// A missing heroine is only logged here; the coach and the opening plot still follow, and the
// chain stops later in GamePlay.
void Lv1GameManager::Play() {
    if (DragItem* heroine = renDragItem.Get()) {
        if (auto* view = heroine->GetComponent<ViewItemDisplay>())
            view->Show();
        else
            engine::Log::Warning("Lv1GameManager: the heroine has no ViewItemDisplay");
    } else {
        engine::Log::Error("Lv1GameManager: renDragItem is empty");
    }
    // The waits are nested, so they add up: the coach shows one kViewWait after the heroine, and
    // the plot starts one more after that.
    MySuperInvoke::Run(kViewWait, engine::Action<>::Owned(this, [this] {
                           if (ViewItemDisplay* coach = jiaoLian.Get()) coach->Show();
                           MySuperInvoke::Run(kViewWait, engine::Action<>::Owned(this, [this] {
                                                  PlayPlot(plot_Start.Get(), "plot_Start", &Lv1GameManager::GamePlay);
                                              }));
                       }));
}

void Lv1GameManager::GamePlay() {
    // GamePlay can also be called by name through Reflect while its listener is still waiting.
    // Taking the listener off keeps the plot's end from running this stage a second time;
    // AnimStart, BaoGaoEnd and Finish do the same with theirs.
    if (PlotDialogueDisplayCreater* plot = plot_Start.Get())
        plot->finEvent.RemoveListener(engine::Action<>::Method(this, &Lv1GameManager::GamePlay));
    if (ViewItemDisplay* coach = jiaoLian.Get()) coach->Hide();
    DragItem* heroine = renDragItem.Get();
    if (!heroine) {
        // Nothing could raise the drag's finEvent without the heroine, so this stage ends here
        // instead of skipping ahead.
        engine::Log::Error("Lv1GameManager: renDragItem is empty; no drag");
        return;
    }
    MethodExtensionForVextaEvent::AddListener1Time(heroine->finEvent,
                                                   engine::Action<>::Method(this, &Lv1GameManager::AnimStart));
    heroine->Play();
}

void Lv1GameManager::AnimStart() {
    if (DragItem* heroine = renDragItem.Get())
        heroine->finEvent.RemoveListener(engine::Action<>::Method(this, &Lv1GameManager::AnimStart));
    MyPlaySound::Play(kRulerSound);
    engine::Transform* ruler = chiZi.Get();
    engine::Transform* rulerEnd = chiZiMovePos.Get();
    if (!ruler || !rulerEnd) {
        // The ruler's move is only for show, so without it the chain goes on to the scan.
        engine::Log::Warning("Lv1GameManager: chiZi or chiZiMovePos is empty; the scan starts at once");
        ScanStart();
        return;
    }
    engine::Ref<Lv1GameManager> self(this);
    // Only the world height of the end point is used; its x and z do not matter. The callback
    // checks a Ref because the manager may be gone by the time the tween ends.
    engine::Tweens::MoveY(ruler, rulerEnd->position().y, kRulerTime).OnComplete([self] {
        if (Lv1GameManager* m = self.Get()) m->ScanStart();
    });
}

void Lv1GameManager::ScanStart() {
    MyPlaySound::Play(kScanSound);
    engine::Transform* line = saoMianXian.Get();
    engine::Transform* lineEnd = saoMianXianMovePos.Get();
    if (!line || !lineEnd) {
        engine::Log::Warning("Lv1GameManager: saoMianXian or saoMianXianMovePos is empty; no scan line");
        AnimEnd();
        return;
    }
    // Awake left the line transparent. It is shown only after both ends are known, so the early
    // exit above leaves it hidden.
    MyUGUI::FadeImmediate(line, 1);
    engine::Ref<Lv1GameManager> self(this);
    engine::Tweens::MoveY(line, lineEnd->position().y, kScanTime).OnComplete([self] {
        if (Lv1GameManager* m = self.Get()) m->ScanEnd();
    });
}

void Lv1GameManager::ScanEnd() {
    // Hidden before AnimEnd, so the line is no longer on screen when the report starts.
    MyUGUI::FadeImmediate(saoMianXian.Get(), 0);
    AnimEnd();
}

void Lv1GameManager::AnimEnd() {
    TiZhiBaoGaoAnim* report = tiZhiBaoGaoAnim.Get();
    if (!report) {
        engine::Log::Warning("Lv1GameManager: tiZhiBaoGaoAnim is empty; going on without the report");
        BaoGaoEnd();
        return;
    }
    // BaoGaoEnd hangs on the report's finEvent; with no report it is called directly above, and
    // the closing plot is still reached.
    MethodExtensionForVextaEvent::AddListener1Time(report->finEvent,
                                                   engine::Action<>::Method(this, &Lv1GameManager::BaoGaoEnd));
    report->Play();
}

void Lv1GameManager::BaoGaoEnd() {
    if (TiZhiBaoGaoAnim* report = tiZhiBaoGaoAnim.Get())
        report->finEvent.RemoveListener(engine::Action<>::Method(this, &Lv1GameManager::BaoGaoEnd));
    // Brings back the coach that GamePlay hid, one kViewWait before the closing plot begins.
    if (ViewItemDisplay* coach = jiaoLian.Get()) coach->Show();
    MySuperInvoke::Run(kViewWait, engine::Action<>::Owned(this, [this] {
                           PlayPlot(plot_End.Get(), "plot_End", &Lv1GameManager::Finish);
                       }));
}

void Lv1GameManager::Finish() {
    if (PlotDialogueDisplayCreater* plot = plot_End.Get())
        plot->finEvent.RemoveListener(engine::Action<>::Method(this, &Lv1GameManager::Finish));
    // Asked afresh and not remembered from Awake, so progress made in between decides which way
    // out is taken.
    if (GameOver()) {
        if (VictoryView* victory = VictoryView::Instance.Get())
            victory->Victory();
        else
            engine::Log::Error("Lv1GameManager: no VictoryView in the scene");
    } else {
        YeMianTiaoZhuanBtnCtrl::Instance()->ShowNext();
    }
    // Raised on both ways out, also when the victory view was missing, so listeners can rely on it
    // as the end of the stage.
    finEvent.Invoke();
}
