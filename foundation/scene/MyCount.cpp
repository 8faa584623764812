/*
 * Keeps the counters in a list searched by name and turns each score into two fractions for the
 * listeners and the progress bar. AddFun has to come before AddScore for a name. A score is stored
 * first, then the listeners run, then the bar moves and, at the maximum, is hidden through a
 * delayed call.
 */
#include "foundation/scene/MyCount.h"

#include "engine/core/Log.h"
#include "foundation/timing/MySuperInvoke.h"
#include "ui/progress/ProgressBar.h"

namespace {
// The shared bar, or nullptr with a warning naming the step left out.
ProgressBar* Bar(const char* step) {
    ProgressBar* bar = ProgressBar::Instance.Get();
    if (!bar) engine::Log::Warning(std::string("MyCount: no progress bar to ") + step);
    return bar;
}
}  // namespace

// The result points into countInfoList, so it holds only until the list grows.
MyCount::CountInfo* MyCount::FindInfo(const std::string& funName) {
    for (CountInfo& info : countInfoList)
        if (info.funName == funName) return &info;
    return nullptr;
}

void MyCount::AddFun(const std::string& funName, int scoreMax, bool showProgressBar,
                     engine::Action<float> beforeValueChangeAction, engine::Action<float> afterValueChangeAction) {
    if (FindInfo(funName)) {
        engine::Log::Info("存在同名方法");
        return;
    }
    CountInfo info;
    info.funName = funName;
    info.scoreMax = scoreMax;
    info.showProgressBar = showProgressBar;
    // An empty action is not added, so the event simply has no listener.
    if (beforeValueChangeAction) info.beforeValueChangeEvent.AddListener(std::move(beforeValueChangeAction));
    if (afterValueChangeAction) info.afterValueChangeEvent.AddListener(std::move(afterValueChangeAction));
    countInfoList.push_back(std::move(info));
}

void MyCount::AddScore(const std::string& funName) {
    CountInfo* info = FindInfo(funName);
    if (!info) {
        engine::Log::Info("error countInfo is null");
        return;
    }
    const int s = info->score, m = info->scoreMax;
    // This also stops counters whose maximum is 0 or less, so the divisions below have a positive
    // divisor.
    if (s >= m) return;
    const bool useBar = info->showProgressBar;
    if (s == 0 && useBar)
        if (ProgressBar* bar = Bar("show")) bar->ShowWithZero();
    // The listeners may add counters, which moves the list: work on copies of what is needed.
    const float before = static_cast<float>(s) / static_cast<float>(m);
    // With a maximum of 5, the third score gives 0.4 before and 0.6 after.
    const float after = static_cast<float>(s + 1) / static_cast<float>(m);
    // Stored ahead of the events, so a listener that scores the same counter again starts from the
    // new count.
    info->score = s + 1;
    FloatEvent beforeEvent = info->beforeValueChangeEvent;
    FloatEvent afterEvent = info->afterValueChangeEvent;
    beforeEvent.Invoke(before);
    afterEvent.Invoke(after);
    if (!useBar) return;
    if (ProgressBar* bar = Bar("move")) bar->UpdateValue(after, kBarMoveTime);
    // The hide waits as long as the bar's last move takes, so the bar is seen reaching the end.
    if (s + 1 == m)
        MySuperInvoke::Run(kBarMoveTime, engine::Action<>::Owned(this, [] {
                               if (ProgressBar* bar = Bar("hide")) bar->Hide(false);
                           }));
}
