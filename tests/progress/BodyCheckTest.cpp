// The body-check place and its report, in the sample scene "LV1": the dialogue pair and the body
// check's number by level, the stages with their times, the report's timeline and the rolling score.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interaction/drag/DragItem.h"
#include "progress/bodycheck/Lv1FenShuAnim.h"
#include "progress/bodycheck/Lv1GameManager.h"
#include "progress/bodycheck/TiZhiBaoGaoAnim.h"
#include "progress/bodycheck/TiZhiBaoGaoItemAnim.h"
#include "progress/places/VictoryView.h"
#include "progress/places/YeMianTiaoZhuanBtnCtrl.h"
#include "progress/story/PlotDialogueDisplayCreater.h"
#include "ui/views/ViewItemDisplay.h"

using namespace engine;

namespace {

using Place = YeMianTiaoZhuanBtnCtrl::YeMianName;

float Alpha(Transform* node) {
    auto* group = node->gameObject()->GetComponent<CanvasGroup>();
    return group ? group->alpha() : 1.0f;
}

struct BodyCheckFixture : ProgressFixture {
    Lv1GameManager* manager = nullptr;
    TiZhiBaoGaoAnim* report = nullptr;

    BodyCheckFixture() {
        AudioMiddleware& audio = AudioMiddleware::Get();
        for (const char* name : {"机械降落", "扫描", "体检分数", "加油", "欢呼", "拿物品", "错误音"})
            audio.RegisterGroup(name, {1.0f, {AudioClip::Create(name, 0.5f)}});
    }
    // Opens LV1 at the level; the scene's start sends "Play" 0.5 s later.
    void OpenAt(int level) {
        Store(level, 0);
        Open("LV1");
        manager = Lv1GameManager::Instance();
        report = manager->tiZhiBaoGaoAnim.Get();
    }
    void AdvanceTo(float time) {
        while (now() < time) t.Step();
    }
    size_t Sounds(const std::string& name) const { return t.LogCount("play sound:" + name); }
    std::string Shown() const {
        std::string s;
        for (int p = 0; p < 6; ++p)
            s += YeMianTiaoZhuanBtnCtrl::Instance()->ViewOf(static_cast<Place>(p))->isShowing() ? '1' : '0';
        return s;
    }
    bool VictoryShowing() const { return VictoryView::Instance->GetComponent<CanvasGroup>()->blocksRaycasts(); }
    // A tap on the middle of the screen: the tap area of the dialogue showing.
    void TapDialogue() { t.Click({960, 540}); }
    // The heroine carried from where she rests onto the scanner and let go.
    void DragHeroine() {
        t.PointerDown({410, 420});
        for (int i = 1; i <= 12; ++i) t.PointerMove({410 + 700.0f * static_cast<float>(i) / 12, 420 + 50.0f * static_cast<float>(i) / 12});
        t.Advance(0.1f);
        t.PointerUp();
    }
};

TEST(BodyCheck, TheDialoguePairAndTheBodyChecksNumberFollowTheLevel) {
    struct Row {
        int level, pair, index;
    };
    for (Row r : {Row{1, 1, 0}, Row{3, 1, 0}, Row{4, 4, 1}, Row{6, 4, 1}, Row{7, 7, 2}, Row{9, 7, 2}, Row{10, 10, 3},
                  Row{12, 10, 3}, Row{13, 10, 4}, Row{14, 10, 4}, Row{15, 10, 5}, Row{16, 16, 5}}) {
        BodyCheckFixture f;
        f.OpenAt(r.level);
        const std::string n = std::to_string(r.pair);
        ASSERT_TRUE(f.manager->plot_Start) << r.level;
        EXPECT_EQ(f.manager->plot_Start->gameObject()->name, "plot_Start" + n) << r.level;
        EXPECT_EQ(f.manager->plot_End->gameObject()->name, "plot_End" + n) << r.level;
        EXPECT_EQ(f.manager->GetCurrentIndex(), r.index) << r.level;
        // The scan line waits unseen.
        EXPECT_EQ(Alpha(f.manager->saoMianXian.Get()), 0.0f) << r.level;
    }
    struct Score {
        int index, score;
    };
    for (Score s : {Score{-1, 0}, Score{0, 45}, Score{1, 58}, Score{2, 65}, Score{3, 75}, Score{4, 88}, Score{5, 95},
                    Score{6, 0}})
        EXPECT_EQ(TiZhiBaoGaoAnim::ScoreOf(s.index), s.score) << s.index;
}

// The whole visit: heroine, coach, start dialogue, the drag, ruler 1.5 s, scan line 1.5 s, the report,
// the coach and the end dialogue, then the next place's button (level 1) or the level-complete view
// (the finished game).
TEST(BodyCheck, AVisitRunsItsStagesInTurnAndEndsByTheGamesRule) {
    struct Row {
        int level;
        const char* shown;
        bool victory;
    };
    for (Row r : {Row{1, "000010", false}, Row{16, "000000", true}}) {
        BodyCheckFixture f;
        f.OpenAt(r.level);
        int ended = 0;
        f.manager->finEvent.AddListener([&] { ++ended; });
        DragItem* heroine = f.manager->renDragItem.Get();
        ViewItemDisplay* coach = f.manager->jiaoLian.Get();
        f.AdvanceTo(0.55f);
        EXPECT_TRUE(heroine->GetComponent<ViewItemDisplay>()->isShowing());
        EXPECT_FALSE(coach->isShowing());
        f.AdvanceTo(1.05f);
        EXPECT_TRUE(coach->isShowing());
        EXPECT_FALSE(f.manager->plot_Start->isPlaying);
        f.AdvanceTo(1.55f);
        EXPECT_TRUE(f.manager->plot_Start->isPlaying);
        EXPECT_FALSE(heroine->isActive);  // not before the dialogue ends
        f.AdvanceTo(2.5f);
        f.TapDialogue();
        f.t.Advance(0.6f);  // the dialogue ends 0.5 s after its last tap
        EXPECT_TRUE(heroine->isActive);
        EXPECT_FALSE(coach->isShowing());

        f.DragHeroine();
        ASSERT_TRUE(f.StepUntil([&] { return f.Sounds("机械降落") == 1; }, 3)) << r.level;
        const float rulerStart = f.now();
        Transform* ruler = f.manager->chiZi.Get();
        Transform* line = f.manager->saoMianXian.Get();
        const float rulerEnd = f.manager->chiZiMovePos->position().y;
        const float lineEnd = f.manager->saoMianXianMovePos->position().y;
        f.AdvanceTo(rulerStart + 1.45f);
        EXPECT_GT(ruler->position().y, rulerEnd + 0.001f);
        EXPECT_EQ(f.Sounds("扫描"), 0u);
        EXPECT_EQ(Alpha(line), 0.0f);
        f.AdvanceTo(rulerStart + 1.55f);
        EXPECT_FLOAT_EQ(ruler->position().y, rulerEnd);
        EXPECT_EQ(f.Sounds("扫描"), 1u);
        EXPECT_EQ(Alpha(line), 1.0f);
        EXPECT_FALSE(f.report->GetComponent<ViewItemDisplay>()->isShowing());
        f.AdvanceTo(rulerStart + 2.95f);
        EXPECT_GT(line->position().y, lineEnd + 0.001f);
        f.AdvanceTo(rulerStart + 3.05f);
        EXPECT_FLOAT_EQ(line->position().y, lineEnd);
        EXPECT_EQ(Alpha(line), 0.0f);
        EXPECT_TRUE(f.report->GetComponent<ViewItemDisplay>()->isShowing());

        // The report's close button comes at 4.25 s; its tap brings the coach back and, 0.5 s later,
        // the end dialogue.
        f.t.Advance(4.5f);
        f.t.Click({960, 120});
        f.t.Step();
        EXPECT_TRUE(coach->isShowing()) << r.level;
        f.t.Advance(0.45f);
        EXPECT_FALSE(f.manager->plot_End->isPlaying);
        f.t.Advance(0.1f);
        EXPECT_TRUE(f.manager->plot_End->isPlaying);
        EXPECT_EQ(ended, 0);
        f.t.Advance(1);
        f.TapDialogue();
        f.t.Advance(2);
        EXPECT_EQ(ended, 1) << r.level;
        EXPECT_EQ(f.Shown(), r.shown) << r.level;
        EXPECT_EQ(f.VictoryShowing(), r.victory) << r.level;
        for (const LogLine& l : Log::Lines()) EXPECT_EQ(l.level, LogLevel::Info) << r.level << ": " << l.text;
    }
}

// An empty dialogue field is logged and its stage goes on at once.
TEST(BodyCheck, AnEmptyDialogueIsLoggedAndTheVisitGoesOn) {
    BodyCheckFixture f;
    f.OpenAt(1);
    f.manager->plot_Start = nullptr;
    f.manager->plot_End = nullptr;
    f.AdvanceTo(1.45f);
    EXPECT_FALSE(f.manager->renDragItem->isActive);
    f.AdvanceTo(1.55f);
    EXPECT_TRUE(f.manager->renDragItem->isActive);
    EXPECT_EQ(f.t.LogCount("plot_Start is empty", LogLevel::Warning), 1u);
    f.manager->BaoGaoEnd();  // as the report's close would
    f.t.Advance(0.45f);
    EXPECT_EQ(f.Shown(), "000000");
    f.t.Advance(0.1f);
    EXPECT_EQ(f.t.LogCount("plot_End is empty", LogLevel::Warning), 1u);
    EXPECT_EQ(f.Shown(), "000010");
}

// The report's timeline from Play: bars at 0.75 + 0.3 i s, the score shown at 2.75 s and rolling
// from 2.85 s to 4.35 s onto the body check's score, the cheer and the close button at 4.25 s; the
// close raises finEvent at once and the card is gone 0.5 s later.
TEST(BodyCheck, TheReportShowsItsPartsOnTimeAndClosesOnTheButton) {
    struct Row {
        int level, score;
        const char* cheer;
        const char* other;
    };
    for (Row r : {Row{1, 45, "加油", "欢呼"}, Row{13, 88, "欢呼", "加油"}}) {
        BodyCheckFixture f;
        f.OpenAt(r.level);
        f.t.Step();
        TiZhiBaoGaoAnim* report = f.report;
        Lv1FenShuAnim* score = report->fenShuAnim.Get();
        ViewItemDisplay* close = report->closeBtn->GetComponent<ViewItemDisplay>();
        ASSERT_EQ(report->itemAnims.size(), 3u);
        EXPECT_FALSE(score->gameObject()->activeSelf());
        for (const auto& bar : report->itemAnims) {
            EXPECT_EQ(bar->image->type(), Image::ImageType::Filled);
            EXPECT_EQ(bar->image->fillMethod(), Image::FillMethod::Horizontal);
            EXPECT_EQ(bar->image->fillAmount(), 0.0f);
            EXPECT_EQ(Alpha(bar->imageTran.Get()), 0.0f);
        }
        int closed = 0;
        report->finEvent.AddListener([&] { ++closed; });
        const float t0 = f.now();
        report->Play();
        f.t.Step();
        EXPECT_TRUE(report->GetComponent<ViewItemDisplay>()->isShowing());
        EXPECT_TRUE(report->bgView->isShowing());
        EXPECT_FALSE(report->contentView->isShowing());
        f.AdvanceTo(t0 + 0.27f);
        EXPECT_TRUE(report->contentView->isShowing());
        for (int i = 0; i < 3; ++i) {
            TiZhiBaoGaoItemAnim* bar = report->itemAnims[static_cast<size_t>(i)].Get();
            const float at = t0 + 0.75f + 0.3f * static_cast<float>(i);
            f.AdvanceTo(at - 0.02f);
            EXPECT_FALSE(bar->liZi->gameObject()->activeSelf()) << i;
            EXPECT_EQ(bar->image->fillAmount(), 0.0f) << i;
            f.AdvanceTo(at + 0.02f);
            EXPECT_TRUE(bar->liZi->isPlaying()) << i;
            EXPECT_GT(bar->image->fillAmount(), 0.0f) << i;
        }
        f.AdvanceTo(t0 + 2.5f);
        for (const auto& bar : report->itemAnims) {
            EXPECT_EQ(bar->image->fillAmount(), 1.0f);
            EXPECT_FLOAT_EQ(bar->liZi->transform()->position().x, bar->endPos->position().x);
            EXPECT_EQ(Alpha(bar->imageTran.Get()), 1.0f);
        }
        f.AdvanceTo(t0 + 2.73f);
        EXPECT_FALSE(score->gameObject()->activeSelf());
        f.AdvanceTo(t0 + 2.77f);
        EXPECT_TRUE(score->gameObject()->activeSelf());
        f.AdvanceTo(t0 + 2.84f);
        EXPECT_EQ(score->score, 0);
        EXPECT_EQ(score->scoreTxt->text(), "0");
        f.AdvanceTo(t0 + 3.6f);
        EXPECT_GT(score->score, 0) << r.level;
        EXPECT_LT(score->score, r.score) << r.level;
        f.AdvanceTo(t0 + 4.23f);
        EXPECT_EQ(f.Sounds(r.cheer), 0u);
        EXPECT_FALSE(close->isShowing());
        f.AdvanceTo(t0 + 4.27f);
        EXPECT_EQ(f.Sounds(r.cheer), 1u) << r.level;
        EXPECT_TRUE(close->isShowing());
        f.AdvanceTo(t0 + 4.3f);
        EXPECT_LT(score->score, r.score) << r.level;
        f.AdvanceTo(t0 + 4.37f);
        EXPECT_EQ(score->score, r.score) << r.level;
        EXPECT_EQ(score->scoreTxt->text(), std::to_string(r.score));
        EXPECT_EQ(f.Sounds("体检分数"), 2u) << r.level;  // at most once a second over the 1.5 s roll
        f.t.Advance(1);
        EXPECT_EQ(score->score, r.score);

        report->closeBtn->onClick.Invoke();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(report->closeBtn->gameObject()->activeSelf());
        EXPECT_FALSE(report->contentView->isShowing());
        EXPECT_FALSE(report->bgView->isShowing());
        f.t.Advance(0.45f);
        EXPECT_TRUE(report->GetComponent<ViewItemDisplay>()->isShowing());
        f.t.Advance(0.1f);
        EXPECT_FALSE(report->GetComponent<ViewItemDisplay>()->isShowing());
        EXPECT_EQ(f.Sounds(r.other), 0u);
        EXPECT_EQ(closed, 1);
    }
}

// Rolls: up, down and onto the value shown, each ending exactly on its target and never past it;
// the number is recomputed at most every 0.01 s and "体检分数" plays at most once a second.
TEST(BodyCheck, TheScoreRollsOntoItsTargetInEitherDirection) {
    struct Row {
        int from, to;
        float seconds;
        size_t sounds;
    };
    for (Row r : {Row{0, 1000, 2.5f, 3}, Row{88, 20, 1.0f, 1}, Row{45, 45, 1.0f, 0}, Row{10, 30, 0.0f, 1}}) {
        ProgressFixture f;
        Lv1FenShuAnim* roll = nullptr;
        f.t.Build([&] {
            GameObject* canvas = GameObject::CreateUI("Canvas");
            canvas->AddComponent<Canvas>();
            GameObject* g = GameObject::CreateUI("Score", canvas->transform());
            roll = g->AddComponent<Lv1FenShuAnim>();
            roll->scoreTxt = g->AddComponent<Text>();
            roll->score = r.from;
        });
        const float dt = 0.004f;  // finer than the recompute interval
        f.t.Step(dt);
        EXPECT_EQ(roll->scoreTxt->text(), std::to_string(r.from));
        EXPECT_EQ(roll->scoreNew, r.from);
        const float t0 = f.now();
        roll->ScoreChange(r.to, r.seconds);
        std::vector<float> changes;
        int last = roll->score;
        while (f.now() < t0 + r.seconds + 0.5f) {
            f.t.Step(dt);
            if (roll->score != last) {
                changes.push_back(f.now());
                const int lo = std::min(r.from, r.to), hi = std::max(r.from, r.to);
                EXPECT_GE(roll->score, lo);
                EXPECT_LE(roll->score, hi);
                EXPECT_TRUE(r.to > r.from ? roll->score > last : roll->score < last) << r.from << "->" << r.to;
                last = roll->score;
            }
        }
        EXPECT_EQ(roll->score, r.to) << r.from << "->" << r.to;
        EXPECT_EQ(roll->scoreTxt->text(), std::to_string(r.to));
        for (size_t i = 1; i < changes.size(); ++i) EXPECT_GT(changes[i] - changes[i - 1], 0.01f);
        if (r.seconds > 0 && r.from != r.to) {
            EXPECT_GE(changes.back(), t0 + r.seconds * 0.9f);
        }
        EXPECT_EQ(f.t.LogCount("play sound:体检分数"), r.sounds) << r.from << "->" << r.to;
    }
}

}  // namespace
