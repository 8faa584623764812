/*
 * Turns scores into timed movement. A Scoreboard gives its two wheels their targets, and each
 * wheel chains steps through ToNext or ToPrevious, StepTo and CheckIsEnd until a target matches. A
 * histogram starts its scoreboard, header tween and named delayed calls together, with times
 * derived from spentTimeWith1Num so that they keep pace. Its End reports to the group, which
 * counts the reports. Wheels read their own step time, so a new one has to be passed down with
 * SetSpentTimeWith1Num.
 */
#include "ui/scoreboards/Scoreboards.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

// ---- ScoreboardItem ----

void ScoreboardItem::Reflect(engine::TypeBuilder<ScoreboardItem>& t) {
    t.Method("ToNum", &ScoreboardItem::ToNum)
        .Method("ToTotalNum", static_cast<void (ScoreboardItem::*)(int)>(&ScoreboardItem::ToTotalNum))
        .Method("LoopRun", &ScoreboardItem::LoopRun)
        .Method("ToNext", &ScoreboardItem::ToNext)
        .Method("ToPrevious", &ScoreboardItem::ToPrevious)
        .Method("CheckIsEnd", &ScoreboardItem::CheckIsEnd)
        .Method("Test", &ScoreboardItem::Test);
}

void ScoreboardItem::Start() { ChildCount(); }

// Taken at start; a wheel started before its own start takes it at the first step.
int ScoreboardItem::ChildCount() {
    if (childCount_ == 0)
        if (engine::RectTransform* strip = contentRect.Get()) childCount_ = strip->childCount();
    return childCount_;
}

void ScoreboardItem::ToNum(int value) {
    endValue_ = value;
    NextStepInDirection();
}

void ScoreboardItem::ToTotalNum(int target, int startValue) {
    endTotalValue_ = target;
    currentValue = startValue;
    currentTotalValue = startValue;
    // Example: a score of 7 gives the tens wheel target 0 from start 0, so it stays still. A
    // negative target means none and is let through.
    if (forwardMovement && target >= 0 && currentTotalValue >= target) {
        // Already counted: a forward wheel would only count further away from the target.
        rolling_ = false;
        return;
    }
    NextStepInDirection();
}

void ScoreboardItem::NextStepInDirection() {
    if (forwardMovement)
        ToNext();
    else
        ToPrevious();
}

void ScoreboardItem::ToNext() {
    engine::RectTransform* strip = contentRect.Get();
    if (!strip || ChildCount() == 0) {
        engine::Log::Warning("ScoreboardItem: no digit strip (" + gameObject()->name + ")");
        rolling_ = false;
        return;
    }
    // With eleven children, currentValue 10 shows the repeated first digit. The strip jumps to
    // child 0, which looks the same, and the step then goes to 1; the jump itself does not change
    // the total.
    if (currentValue >= childCount_ - 1) {
        currentValue = 0;
        engine::Vector3 p = strip->localPosition();
        strip->SetLocalPosition({p.x, 0, p.z});
    }
    ++currentValue;
    ++currentTotalValue;
    StepTo(currentValue);
}

void ScoreboardItem::ToPrevious() {
    engine::RectTransform* strip = contentRect.Get();
    if (!strip || ChildCount() == 0) {
        engine::Log::Warning("ScoreboardItem: no digit strip (" + gameObject()->name + ")");
        rolling_ = false;
        return;
    }
    // The mirror case: with eleven children and a numHeight of 55, the strip jumps from y 0 to
    // 550, and the step then goes to child 9 at 495.
    if (currentValue <= 0) {
        currentValue = childCount_ - 1;
        engine::Vector3 p = strip->localPosition();
        strip->SetLocalPosition({p.x, numHeight * static_cast<float>(childCount_ - 1), p.z});
    }
    --currentValue;
    --currentTotalValue;
    StepTo(currentValue);
}

void ScoreboardItem::StepTo(int value) {
    rolling_ = true;
    // Read from the strip rather than from the previous target, so a start in the middle of a step
    // continues from where the strip is.
    stepFromY_ = contentRect.Get()->localPosition().y;
    stepToY_ = numHeight * static_cast<float>(value);
    stepElapsed_ = 0;
}

void ScoreboardItem::Update() {
    if (!rolling_) return;
    engine::RectTransform* strip = contentRect.Get();
    if (!strip) {
        rolling_ = false;
        return;
    }
    stepElapsed_ += engine::Time::deltaTime();
    // Steps that end within this frame end here, each handing its spare time to the next; the bound
    // keeps a zero step time from spinning a whole frame away.
    for (int steps = 0; rolling_ && stepElapsed_ >= spentTimeWith1Num && steps < kMaxStepsPerFrame; ++steps) {
        // Example: with a step time of 0.1 and 0.25 elapsed, two steps end in this loop and 0.05
        // is carried into the third.
        const double spare = stepElapsed_ - std::max(0.0f, spentTimeWith1Num);
        engine::Vector3 p = strip->localPosition();
        strip->SetLocalPosition({p.x, stepToY_, p.z});
        // Cleared first, so that after CheckIsEnd it tells whether a new step began. StepTo has
        // then reset stepElapsed_ to 0, and the spare time is added to that.
        rolling_ = false;
        CheckIsEnd();
        if (rolling_) stepElapsed_ += spare;
    }
    if (!rolling_) return;
    // If the loop stopped at its step limit, more than one step time can be left; the cap keeps
    // the strip from passing stepToY_. A step time of 0 or less avoids the division.
    const float f = spentTimeWith1Num > 0 ? static_cast<float>(std::min(1.0, stepElapsed_ / spentTimeWith1Num)) : 1.0f;
    engine::Vector3 p = strip->localPosition();
    strip->SetLocalPosition({p.x, stepFromY_ + (stepToY_ - stepFromY_) * f, p.z});
}

void ScoreboardItem::CheckIsEnd() {
    // The digit target is compared with the child index, the total target with a count that runs
    // on across wraps: counting from 0 to 23 on eleven children wraps twice before it stops. A
    // negative target never matches.
    if ((endValue_ >= 0 && endValue_ == currentValue) || (endTotalValue_ >= 0 && endTotalValue_ == currentTotalValue)) {
        rolling_ = false;
        return;
    }
    NextStepInDirection();
}

// ---- Scoreboard ----

void Scoreboard::Reflect(engine::TypeBuilder<Scoreboard>& t) {
    t.Method("ToNum", &Scoreboard::ToNum).Method("SetSpentTimeWith1Num", &Scoreboard::SetSpentTimeWith1Num);
}

void Scoreboard::SetSpentTimeWith1Num(float seconds) {
    spentTimeWith1Num = seconds;
    if (ScoreboardItem* units = scoreboardItem0.Get()) units->spentTimeWith1Num = seconds;
    // One tens step lasts as long as ten unit steps. For 56 at 0.1 seconds, the units wheel takes
    // 56 steps in 5.6 seconds and the tens wheel 5 steps in 5.
    if (ScoreboardItem* tens = scoreboardItem1.Get()) tens->spentTimeWith1Num = 10 * seconds;
}

void Scoreboard::ToNum(int score) {
    if (ScoreboardItem* units = scoreboardItem0.Get()) units->ToTotalNum(score, 0);
    if (ScoreboardItem* tens = scoreboardItem1.Get()) tens->ToTotalNum(score / 10, 0);
}

// ---- ScoreboardHistogram ----

void ScoreboardHistogram::Reflect(engine::TypeBuilder<ScoreboardHistogram>& t) {
    t.Method("ShowItem", &ScoreboardHistogram::ShowItem)
        .Method("ShowRanking", &ScoreboardHistogram::ShowRanking)
        .Method("End", &ScoreboardHistogram::End);
}

void ScoreboardHistogram::Start() {
    if (Scoreboard* board = scoreboard.Get()) board->SetSpentTimeWith1Num(spentTimeWith1Num);
}

void ScoreboardHistogram::ToNum(int score, int rank) {
    if (Scoreboard* board = scoreboard.Get()) board->ToNum(score);
    const float countTime = spentTimeWith1Num * static_cast<float>(score);
    // An earlier tween left running would keep pulling the header towards its old end position.
    headerTween_.Kill();
    if (engine::GameObject* top = header.Get()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(top->transform())) {
            // The integer division counts full tens only: a score of 56 raises the header by 5 x
            // 25 = 125 above startPos.
            engine::Vector2 end{startPos.x, startPos.y + itemHeight_ * static_cast<float>(score / 10)};
            headerTween_ = engine::Tweens::AnchorMove(rect, end, countTime).SetEase(engine::Ease::Linear);
        }
    }
    // For 56 at 0.1 seconds per point, five calls are queued, at 0, 1, 2, 3 and 4 seconds.
    for (int i = 0; i < score / 10; ++i) Invoke("ShowItem", spentTimeWith1Num * 10 * static_cast<float>(i));
    // The delayed call passes no argument, so ShowRanking reads the rank from this field.
    ranking_ = rank;
    Invoke("ShowRanking", countTime);
}

void ScoreboardHistogram::ShowItem() {
    if (showItemIndex_ >= static_cast<int>(items.size())) return;
    if (engine::GameObject* block = items[static_cast<size_t>(showItemIndex_)].Get()) block->SetActive(true);
    // Advances past an empty reference too, so one missing block does not hold up the blocks after
    // it.
    ++showItemIndex_;
}

void ScoreboardHistogram::ShowRanking() {
    // Ranks start at 1, so rank 2 passes only when rankingItems has at least two entries.
    if (ranking_ - 1 < static_cast<int>(rankingItems.size())) End();
}

void ScoreboardHistogram::End() {
    if (ScoreboardHistogramGroup* group = scoreboardParent.Get()) group->ChildEnd();
}

// ---- ScoreboardHistogramGroup ----

void ScoreboardHistogramGroup::Reflect(engine::TypeBuilder<ScoreboardHistogramGroup>& t) {
    t.Method("ChildEnd", &ScoreboardHistogramGroup::ChildEnd)
        .Method("End", &ScoreboardHistogramGroup::End)
        .Method("FunTest", &ScoreboardHistogramGroup::FunTest);
}

void ScoreboardHistogramGroup::Start() {
    // The link back lets the bar's End reach ChildEnd on this group.
    if (ScoreboardHistogram* bar = scoreboardHistogram1.Get()) bar->scoreboardParent = this;
    if (ScoreboardHistogram* bar = scoreboardHistogram2.Get()) bar->scoreboardParent = this;
}

void ScoreboardHistogramGroup::ToNum(int first, int second) {
    endCount_ = 0;
    const int firstRank = second < first ? 1 : 2;
    if (ScoreboardHistogram* bar = scoreboardHistogram1.Get()) bar->ToNum(first, firstRank);
    // The ranks 1 and 2 add up to 3, so bar 2 gets the other one: for 56 against 80, bar 1 gets 2
    // and bar 2 gets 1.
    if (ScoreboardHistogram* bar = scoreboardHistogram2.Get()) bar->ToNum(second, 3 - firstRank);
}
