// A path run as a component of the moved object: waypoints, a duration and a path type, run by
// Tweens::Path from wherever the object stands when the run starts. `onComplete` is read when a run
// completes, so an event put in its place after the run started is the one raised. A run killed or
// restarted before its end raises nothing; a destroyed object ends its run silently.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenPath : public Behaviour {
    ENGINE_COMPONENT(TweenPath, Behaviour)
public:
    TweenPath() = default;
    TweenPath(const TweenPath& o);
    TweenPath& operator=(const TweenPath&) = delete;

    std::vector<Vector3> waypoints;  // world positions
    float duration = 1;
    PathType type = PathType::Linear;
    bool closed = false;    // ends back where the run started
    bool autoPlay = false;  // start a run when the component starts
    Event<> onComplete;

    // Starts a run from the current position unless one is running.
    void Play();
    // Ends a running run where it stands (no completion) and starts a new one from the current
    // position.
    void Restart();
    // Ends a running run where it stands, without its completion.
    void Kill();
    bool isPlaying() const { return tween_.IsPlaying(); }
    const Tween& tween() const { return tween_; }

    static void Reflect(TypeBuilder<TweenPath>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Tween tween_;
};

}  // namespace engine
