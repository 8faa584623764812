// The scissors prop: two blade pictures that open and close once per cut with the snipping sound
// "剪子", and optionally a cut-off piece dropped under `export_` at every cut.
//
// One cut (AnimPlay, also reached as Anim1Time) takes three stages, each started when the second
// blade has arrived: both blades open to +angle1 / -angle1 in time² / 4 seconds, close to
// +angle2 / -angle2 in time² / 2, and turn back to zero in time² / 4 (local rotations, the short way,
// the default ease). With the default time 0.5 the cut lasts 0.0625 + 0.125 + 0.0625 s. A new cut
// stops the stages of the one before where they stand. A missing blade is left out; with both
// missing only the sound and the piece remain.
//
// The loop (AnimLoopPlay) cuts on the next frame and then every `time` seconds under the one key
// "JianDaoCtrlPlay" shared by every scissors: a second loop replaces the first, and AnimLoopStop
// ends whichever runs.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class JianDaoCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(JianDaoCtrl, engine::Behaviour)
public:
    JianDaoCtrl() = default;
    // A copy takes the settings, not the running cut.
    JianDaoCtrl(const JianDaoCtrl& o);

    engine::Ref<engine::Transform> item1;  // turns to +angle
    engine::Ref<engine::Transform> item2;  // turns to -angle
    engine::Ref<engine::GameObject> cutPiecePrefab;  // optional piece created at every cut
    engine::Ref<engine::Transform> export_;          // the piece's parent ("export" is a C++ keyword)
    float time = 0.5f;  // speed setting: the stages last time² / 4, time² / 2 and time² / 4
    engine::Vector3 angle1{0, 0, 14};  // open position of item1
    engine::Vector3 angle2{0, 0, -6};  // closed position of item1

    // One cut; returns at once.
    void AnimPlay();
    void Anim1Time() { AnimPlay(); }
    void AnimLoopPlay();
    void AnimLoopStop();
    // Authoring aids: the blades at once in the open (±angle1) or closed (±angle2) position.
    void TestAnim1();
    void TestAnim2();

    static constexpr const char* kLoopKey = "JianDaoCtrlPlay";

    static void Reflect(engine::TypeBuilder<JianDaoCtrl>& t);

private:
    // Stage 0 opens, 1 closes, 2 returns to zero; each chains the next on the second blade's arrival.
    void Stage(int stage, unsigned cut);

    engine::Tween tween1_;
    engine::Tween tween2_;
    unsigned cutSerial_ = 0;  // the running cut; an older cut's chain stops
};
