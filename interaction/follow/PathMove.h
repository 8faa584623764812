// A step whose item runs along its path component (TweenPath), from where it stands when the step
// starts. The step ends at the path's completion ("dopath finish") or through the named call
// "NextStep" after `duration` (the path's own duration when negative), whichever comes first: the
// sequence moves on once per run of the step.
#pragma once

#include "ui/steps/UIInteractiveItem.h"

namespace engine {
class TweenPath;
}

class PathMove : public UIInteractiveItem {
    ENGINE_COMPONENT(PathMove, UIInteractiveItem)
public:
    PathMove() = default;
    PathMove(const PathMove&) = default;

    float duration = -1;

    void Init() override;
    void SetEnable(bool value) override;
    void NextStep() override;

    static void Reflect(engine::TypeBuilder<PathMove>& t);

private:
    void PathDone();
    engine::Ref<engine::TweenPath> path_;
    bool advanced_ = true;  // until the step runs
};
