#include "engine/effects/SkeletonAnimation.h"

#include "engine/core/Engine.h"

namespace engine {

// A copy has the clip lengths and the listeners wired in scene data, not the play state.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Behaviour(o), defaultClipDuration(o.defaultClipDuration), complete(o.complete), durations_(o.durations_) {}

void SkeletonAnimation::Play(std::string_view clip, bool loop) {
    if (clip.empty()) {
        Log::Error("SkeletonAnimation.Play: empty clip name on '" + (gameObject() ? name() : std::string()) + "'");
        return;
    }
    clip_ = std::string(clip);
    loop_ = loop;
    playing_ = true;
    clipTime_ = 0;
    plays_.push_back({clip_, loop, Time::time()});
}

void SkeletonAnimation::Stop() {
    playing_ = false;
    clipTime_ = 0;
    ++stopCount_;
}

float SkeletonAnimation::ClipDuration(std::string_view clip) const {
    auto it = durations_.find(clip);
    return it != durations_.end() ? it->second : defaultClipDuration;
}

void SkeletonAnimation::Update() {
    if (!playing_) return;
    clipTime_ += Time::deltaTime();
    float length = ClipDuration(clip_);
    // One completion per frame at most, also for a clip shorter than the frame.
    if (clipTime_ < length) return;
    std::string done = clip_;
    if (loop_) {
        clipTime_ = length > 0 ? clipTime_ - length * static_cast<float>(static_cast<int>(clipTime_ / length)) : 0.0f;
    } else {
        playing_ = false;
        clipTime_ = length;
    }
    complete.Invoke(done);  // the last use of this: a listener may destroy it
}

}  // namespace engine
