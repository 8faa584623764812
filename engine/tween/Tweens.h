// The tween front: shortcuts that make tweens on transforms (this header) and on UI widgets
// (UiTweens.h), custom tweens of any value through a getter and a setter, sequences, and the
// controls by target, by id and for all tweens.
//
// Every shortcut returns an empty Tween for an empty target and otherwise a playing tween with the
// default ease (out-quad) that first advances in the next tween pass (see engine/README.md). The target is
// held by a weak handle: a tween whose target is destroyed ends silently, without callbacks.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;
class RectTransform;

struct PathOptions {
    PathType type = PathType::Linear;
    bool closed = false;        // end back at the start point
    bool orientToPath = false;  // turn about z so that the x axis points along the path
    int resolution = 10;        // samples per curved segment for the uniform speed
};

namespace Tweens {

// ---- any value through a getter and a setter; `target` (may be nullptr) is what the tween counts
// for in Kill(target) and whose destruction ends it ----
Tween To(const Object* target, std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
Tween To(const Object* target, std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end, float duration);
Tween To(const Object* target, std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end, float duration);
Tween To(const Object* target, std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
// Quaternions turn the short way.
Tween To(const Object* target, std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end, float duration);

// ---- moves ----
Tween Move(Transform* t, Vector3 end, float duration);  // world position
Tween MoveX(Transform* t, float end, float duration);
Tween MoveY(Transform* t, float end, float duration);
Tween MoveZ(Transform* t, float end, float duration);
Tween LocalMove(Transform* t, Vector3 end, float duration);
Tween LocalMoveX(Transform* t, float end, float duration);
Tween LocalMoveY(Transform* t, float end, float duration);
Tween LocalMoveZ(Transform* t, float end, float duration);
Tween AnchorMove(RectTransform* t, Vector2 end, float duration);  // anchored position
Tween AnchorMoveX(RectTransform* t, float end, float duration);
Tween AnchorMoveY(RectTransform* t, float end, float duration);
Tween AnchorMove3D(RectTransform* t, Vector3 end, float duration);

// ---- rotations (Euler angles in degrees; see RotateMode) and scale ----
Tween Rotate(Transform* t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform* t, Quaternion end, float duration);
Tween LocalRotateQuaternion(Transform* t, Quaternion end, float duration);
Tween Scale(Transform* t, Vector3 end, float duration);  // local scale
Tween Scale(Transform* t, float end, float duration);

// ---- punch: swings from the start towards start + punch and back, `vibrato` times, decaying to
// rest at the start; `elasticity` (0..1) scales the swings back past the start ----
Tween PunchPosition(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);  // local
Tween PunchRotation(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);  // local Euler
Tween PunchScale(Transform* t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

// ---- shake: `vibrato` random offsets of up to `strength` per axis (turning by about 180 degrees
// plus or minus `randomness` each time, drawn from the engine's Random), fading out with `fadeOut`,
// back at the start at the end ----
Tween ShakePosition(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);  // local
Tween ShakeRotation(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);  // local Euler
Tween ShakeScale(Transform* t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

// ---- jump: a straight move to `end` with `numJumps` arcs of height `jumpPower` added on y ----
Tween Jump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);  // world
Tween LocalJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);
Tween AnchorJump(RectTransform* t, Vector2 end, float jumpPower, int numJumps, float duration);

// ---- path: from where the target stands through the waypoints at uniform speed ----
Tween Path(Transform* t, std::vector<Vector3> waypoints, float duration, PathOptions options = {});  // world
Tween LocalPath(Transform* t, std::vector<Vector3> waypoints, float duration, PathOptions options = {});

// ---- sequences ----
Sequence NewSequence();

// ---- controls; each returns how many tweens it ended or completed ----
// Kills the tweens whose target is exactly `target` (a node's Transform, its CanvasGroup and its
// Image are three targets). With `complete` they first jump to their ends and run their
// completions; tweens those completions start on the same target are completed as well, round by
// round, until none is left (after 100 rounds the rest is killed without completing).
int Kill(const Object* target, bool complete = false);
// Completes the tweens of exactly `target` present now (kept ones stay, at their ends).
int Complete(const Object* target);
int KillById(std::string_view id, bool complete = false);
int KillAll(bool complete = false);
// Some tween of exactly `target` is active and not complete.
bool IsTweening(const Object* target);
// Tweens (and sequences, not counting what they hold) active, not paused and not complete.
int TotalPlaying();
// Tweens (and sequences) active.
int TotalActive();

// The ease of new tweens: out-quad. For tests only; kept until the engine ends.
void SetDefaultEaseForTesting(Ease ease);
Ease DefaultEase();

}  // namespace Tweens
}  // namespace engine
