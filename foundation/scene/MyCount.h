// Named score counters of a scene, each with a maximum, that may drive the shared progress bar
// (ProgressBar::Instance). A counter is added once by name; each score raises its before-event with
// the old fraction and its after-event with the new one; with the bar, the first score shows it
// from zero, each score moves it to the new fraction over 0.2 s, and the last hides it 0.2 s later.
// A counter at its maximum ignores further scores.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/Singleton.h"
#include "interaction/drag/DragEvents.h"

class MyCount : public Singleton<MyCount> {
    ENGINE_COMPONENT(MyCount, Singleton<MyCount>)
public:
    struct CountInfo {
        std::string funName;
        int score = 0;
        int scoreMax = 0;
        bool showProgressBar = false;
        FloatEvent beforeValueChangeEvent;
        FloatEvent afterValueChangeEvent;
    };

    MyCount() = default;
    MyCount(const MyCount&) = default;

    std::vector<CountInfo> countInfoList;

    static constexpr float kBarMoveTime = 0.2f;

    // A counter of that name at score 0; the actions listen to its two events. A name that exists
    // logs "存在同名方法" and changes nothing.
    void AddFun(const std::string& funName, int scoreMax, bool showProgressBar = false,
                engine::Action<float> beforeValueChangeAction = nullptr,
                engine::Action<float> afterValueChangeAction = nullptr);
    // One score for the named counter; no such counter: "error countInfo is null".
    void AddScore(const std::string& funName);

    static void Reflect(engine::TypeBuilder<MyCount>& t) { t.Method("AddScore", &MyCount::AddScore); }

private:
    CountInfo* FindInfo(const std::string& funName);
};
