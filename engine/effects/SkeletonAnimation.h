// A skeletal-animation player (an armature) kept as state: the clip playing, whether it loops and
// every play asked for. There is no clip data: every clip name is accepted, and its length is
// what SetClipDuration gave it (else `defaultClipDuration`).
//
// Time runs in Update with scaled time while the component is active and enabled. When a clip
// reaches its end `complete` is raised with its name: a clip played once then stops (isPlaying
// false, the clip name kept); a looping clip raises it at the end of every round. A listener may
// play another clip; that clip then starts from 0.
//
// The armature's own clip (`defaultClip`, the one the runtime would start by itself) plays with its
// own repeat setting (`defaultLoop`) through PlayDefault. Bones are the armature's child objects:
// FindBone finds one by name at any depth below the armature.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
    ENGINE_COMPONENT(SkeletonAnimation, Behaviour)
public:
    struct PlayRecord {
        std::string clip;
        bool loop;
        float time;  // scaled game time of the call
    };

    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& o);

    // Starts the clip from 0, replacing whatever plays. An empty name is logged and ignored.
    void Play(std::string_view clip, bool loop);
    void PlayOnce(std::string_view clip) { Play(clip, false); }
    // Stops every clip (the armature rests); the last clip name is kept.
    void Stop();
    // Play(defaultClip, defaultLoop); an armature without a default clip logs it and plays nothing.
    void PlayDefault();
    // The first descendant named `bone`, depth first in sibling order; nullptr when there is none.
    Transform* FindBone(std::string_view bone) const;

    std::string defaultClip;
    bool defaultLoop = true;

    bool isPlaying() const { return playing_; }
    const std::string& currentClip() const { return clip_; }
    bool loop() const { return loop_; }
    // Seconds into the current round of the clip.
    float clipTime() const { return clipTime_; }
    const std::vector<PlayRecord>& playHistory() const { return plays_; }
    int stopCount() const { return stopCount_; }

    void SetClipDuration(std::string_view clip, float seconds) { durations_[std::string(clip)] = seconds; }
    float ClipDuration(std::string_view clip) const;
    float defaultClipDuration = 1.0f;

    Event<const std::string&> complete;

protected:
    void Update() override;

private:
    std::map<std::string, float, std::less<>> durations_;
    std::vector<PlayRecord> plays_;
    std::string clip_;
    bool loop_ = false;
    bool playing_ = false;
    float clipTime_ = 0;
    int stopCount_ = 0;
};

}  // namespace engine
