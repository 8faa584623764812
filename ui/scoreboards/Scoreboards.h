// Rolling-digit scoreboards.
//
// ScoreboardItem is one digit wheel: a vertical strip of digit pictures (`contentRect`) whose local y
// is numHeight x currentValue after every completed step. A wheel of ten digits whose strip repeats
// its first digit at the end has eleven children, so the wrap from the last child to child 0 is not
// seen. A step tweens the strip linearly over spentTimeWith1Num; when it ends the wheel stops on its
// digit target (endValue) or total target (endTotalValue), else steps again. The wheel drives its
// strip itself each frame, carrying the time left over from one step into the next, so n steps take
// exactly n step times. A start while the wheel
// rolls replaces the running chain. A forward wheel given a total target it has already reached takes
// no step (it would otherwise count past it for ever); a digit target always rolls at least one step,
// so ToNum on the digit shown rolls a full turn.
//
// Scoreboard couples a units wheel and a tens wheel that steps ten times slower.
// ScoreboardHistogram is a score bar: its header rises itemHeight per ten points while its scoreboard
// counts, one block shows per ten points, and ShowRanking runs when the count is done.
// ScoreboardHistogramGroup runs two bars and ranks them (a tie ranks bar 2 first).
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

class ScoreboardItem : public engine::Behaviour {
    ENGINE_COMPONENT(ScoreboardItem, engine::Behaviour)
public:
    ScoreboardItem() = default;
    ScoreboardItem(const ScoreboardItem&) = default;

    engine::Ref<engine::RectTransform> contentRect;
    float spentTimeWith1Num = 0.1f;
    int currentValue = 0;
    int currentTotalValue = 0;
    float numHeight = 55;
    bool forwardMovement = true;

    // Rolls until the digit picture `value` shows (negative: no digit target).
    void ToNum(int value);
    void ToTotalNum(int target) { ToTotalNum(target, 0); }
    // Counts from `startValue` until `target` steps are counted (both counters start at startValue).
    void ToTotalNum(int target, int startValue);
    // Rolls without a digit target (a total target set earlier still stops it).
    void LoopRun() { ToNum(-1); }
    void ToNext();
    void ToPrevious();
    void CheckIsEnd();
    void Test() { ToTotalNum(6); }

    bool IsRolling() const { return rolling_; }
    int EndValue() const { return endValue_; }
    int EndTotalValue() const { return endTotalValue_; }

    static void Reflect(engine::TypeBuilder<ScoreboardItem>& t);

protected:
    void Start() override;
    void Update() override;

private:
    static constexpr int kMaxStepsPerFrame = 1000;

    int ChildCount();
    void StepTo(int value);
    void NextStepInDirection();

    int childCount_ = 0;
    int endTotalValue_ = -1;
    int endValue_ = -1;
    bool rolling_ = false;
    float stepFromY_ = 0;
    float stepToY_ = 0;
    double stepElapsed_ = 0;
};

class Scoreboard : public engine::Behaviour {
    ENGINE_COMPONENT(Scoreboard, engine::Behaviour)
public:
    Scoreboard() = default;
    Scoreboard(const Scoreboard&) = default;

    engine::Ref<ScoreboardItem> scoreboardItem0;  // units
    engine::Ref<ScoreboardItem> scoreboardItem1;  // tens
    float spentTimeWith1Num = 0.1f;

    void ToNum(int score);
    void SetSpentTimeWith1Num(float seconds);

    static void Reflect(engine::TypeBuilder<Scoreboard>& t);

protected:
    void Start() override { SetSpentTimeWith1Num(spentTimeWith1Num); }
};

class ScoreboardHistogramGroup;

class ScoreboardHistogram : public engine::Behaviour {
    ENGINE_COMPONENT(ScoreboardHistogram, engine::Behaviour)
public:
    ScoreboardHistogram() = default;
    ScoreboardHistogram(const ScoreboardHistogram&) = default;

    engine::Ref<Scoreboard> scoreboard;
    engine::Vector3 startPos;
    engine::Ref<engine::GameObject> header;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<engine::Ref<engine::GameObject>> rankingItems;
    float spentTimeWith1Num = 0.1f;
    engine::Ref<ScoreboardHistogramGroup> scoreboardParent;

    void ToNum(int score, int rank);
    void ShowItem();
    void ShowRanking();
    void End();

    static constexpr float kItemHeight = 25;
    int Ranking() const { return ranking_; }
    int ShowItemIndex() const { return showItemIndex_; }

    static void Reflect(engine::TypeBuilder<ScoreboardHistogram>& t);

protected:
    void Start() override;

private:
    float itemHeight_ = kItemHeight;
    int showItemIndex_ = 0;
    int ranking_ = 0;
    engine::Tween headerTween_;
};

class ScoreboardHistogramGroup : public engine::Behaviour {
    ENGINE_COMPONENT(ScoreboardHistogramGroup, engine::Behaviour)
public:
    ScoreboardHistogramGroup() = default;
    ScoreboardHistogramGroup(const ScoreboardHistogramGroup&) = default;

    engine::Ref<ScoreboardHistogram> scoreboardHistogram1;
    engine::Ref<ScoreboardHistogram> scoreboardHistogram2;

    void ToNum(int first, int second);
    void ChildEnd() { ++endCount_; }
    void End() {}
    void FunTest() { ToNum(56, 80); }

    int EndCount() const { return endCount_; }

    static void Reflect(engine::TypeBuilder<ScoreboardHistogramGroup>& t);

protected:
    void Start() override;

private:
    int endCount_ = 0;
};
