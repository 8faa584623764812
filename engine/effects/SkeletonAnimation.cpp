#include "engine/effects/SkeletonAnimation.h"

#include "engine/core/Engine.h"

namespace engine {

// A copy has the clip lengths and the listeners wired in scene data, not the play state.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Behaviour(o),
      defaultClip(o.defaultClip),
      defaultLoop(o.defaultLoop),
      defaultClipDuration(o.defaultClipDuration),
      complete(o.complete),
      durations_(o.durations_) {}

void SkeletonAnimation::PlayDefault() {
    if (defaultClip.empty()) {
        Log::Error("SkeletonAnimation.PlayDefault: no default clip on '" + (gameObject() ? name() : std::string()) + "'");
        return;
    }
    Play(defaultClip, defaultLoop);
}

namespace {
Transform* FindBelow(const Transform* node, std::string_view name) {
    for (int i = 0; i < node->childCount(); ++i) {
        Transform* child = node->GetChild(i);
        if (child->gameObject()->name == name) return child;
        if (Transform* deeper = FindBelow(child, name)) return deeper;
    }
    return nullptr;
}
}  // namespace

Transform* SkeletonAnimation::FindBone(std::string_view bone) const {
    return gameObject() ? FindBelow(transform(), bone) : nullptr;
}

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
