/*
 * Runs a step along a path and lets two signals end it: the path's completion event, wired in
 * Init, and a timed call made in SetEnable. Both arrive at NextStep, where `advanced_` drops the
 * later one.
 */
#include "interaction/follow/PathMove.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenPath.h"
void PathMove::Reflect(engine::TypeBuilder<PathMove>& t) { t.Method("NextStep", &PathMove::NextStep); }

void PathMove::Init() {
    path_ = This()->GetComponent<engine::TweenPath>();
    engine::TweenPath* path = path_.Get();
    if (!path) {
        engine::Log::Error("PathMove: " + This()->name + " has no TweenPath");
        return;
    }
    path->onComplete = engine::Event<>();
    path->onComplete.AddListener(engine::Action<>::Method(this, &PathMove::PathDone));
    if (duration < 0) duration = path->duration;
}

void PathMove::PathDone() {
    engine::Log::Info("dopath finish");
    NextStep();
}

void PathMove::SetEnable(bool value) {
    UIInteractiveItem::SetEnable(value);
    if (!value) return;
    advanced_ = false;
    if (engine::TweenPath* path = path_.Get()) path->Restart();
    // Without a path `duration` may still be negative here; the step then ends after a delay of 0.
    Invoke("NextStep", duration < 0 ? 0 : duration);
}

void PathMove::NextStep() {
    if (advanced_) return;
    advanced_ = true;
    UIInteractiveItem::NextStep();
}
