// An audio source on an object: plays its clip (Play, Stop, Pause, UnPause) and one-shot clips.
// isPlaying is true from Play until Stop, a Pause, or (not looping) the clip's length in unscaled
// time. One-shots sound beside the clip and do not count for isPlaying; Stop ends them too.
// A source that is disabled (or whose object is inactive) plays nothing: asking is logged as a
// warning; disabling it stops what it plays. Nothing plays by itself.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"

namespace engine {

class AudioSource : public Behaviour {
    ENGINE_COMPONENT(AudioSource, Behaviour)
public:
    AudioSource() = default;
    AudioSource(const AudioSource& o);

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<AudioClip> c);
    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1; applies to what plays now
    bool loop() const { return loop_; }
    void SetLoop(bool v) { loop_ = v; }

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1.0f);

    bool isPlaying() const;
    // Seconds into the clip (0 when nothing plays).
    float time() const;

protected:
    void OnDisable() override;

private:
    bool CanPlay(const char* what) const;
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    uint64_t voice_ = 0;
    std::vector<std::pair<uint64_t, float>> oneShots_;  // voice, volume scale
};

}  // namespace engine
