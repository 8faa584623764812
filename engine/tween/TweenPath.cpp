/*
 * Runs one path tween at a time on the component's transform; Play and autoPlay both go through
 * Restart, which alone creates the tween.
 */
#include "engine/tween/TweenPath.h"

#include "engine/tween/Tweens.h"

namespace engine {

// A copy starts without a run of its own.
TweenPath::TweenPath(const TweenPath& o)
    : Behaviour(o), waypoints(o.waypoints), duration(o.duration), type(o.type), closed(o.closed),
      autoPlay(o.autoPlay), onComplete(o.onComplete) {}

void TweenPath::Reflect(TypeBuilder<TweenPath>& t) {
    t.Method("Play", &TweenPath::Play).Method("Restart", &TweenPath::Restart).Method("Kill", &TweenPath::Kill);
}

void TweenPath::Start() {
    if (autoPlay) Play();
}

// The transform can outlive this component, and dropping the handle does not end the run.
void TweenPath::OnDestroy() { tween_.Kill(); }

void TweenPath::Play() {
    if (tween_.IsActive()) return;
    Restart();
}

void TweenPath::Restart() {
    // Must precede the assignment below, which overwrites the only handle to the old run.
    tween_.Kill();
    PathOptions options;
    options.type = type;
    options.closed = closed;
    // Lets the callback find the component gone and skip the event.
    Ref<TweenPath> self(this);
    tween_ = Tweens::Path(transform(), waypoints, duration, options).OnComplete([self] {
        if (TweenPath* p = self.Get()) p->onComplete.Invoke();
    });
}

void TweenPath::Kill() { tween_.Kill(); }

}  // namespace engine
