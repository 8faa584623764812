// A particle system kept as state: what it was asked to do (play, stop, clear) and whether it is
// playing, for tests to read and a renderer to draw later. It emits nothing.
//
// Play starts it (from time 0 unless it is already playing); a system that does not loop stops by
// itself once `main().duration` seconds of scaled time have passed while its object is active.
// With `withChildren` (the default) Play, Stop and Clear also reach the particle systems of the
// active descendants. Nothing plays by itself unless `main().playOnAwake` is set, in which case it
// plays each time it is enabled (its object activated).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class ParticleSystem : public Component {
    ENGINE_COMPONENT(ParticleSystem, Component)
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = false;
        Color startColor = Color::white();
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& o);

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    // Removes the particles alive (the play state does not change).
    void Clear(bool withChildren = true);

    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    // Seconds since the current play started (kept after a stop).
    float time() const { return time_; }
    // How many times it started playing (a Play while playing does not count), was stopped by a
    // call (not by reaching its duration) and was cleared.
    int playCount() const { return playCount_; }
    int stopCount() const { return stopCount_; }
    int clearCount() const { return clearCount_; }

    // The sorting order of its renderer.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void PlaySelf();
    void StopSelf();
    MainModule main_;
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
    int stopCount_ = 0;
    int clearCount_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace engine
