/*
 * Holds a clip's size and its interleaved samples, which are allocated on the first write. GetData
 * and SetData turn an offset in samples per channel into an index of single values, then step
 * through the buffer as a ring. Both log an error and change nothing when the offset lies outside
 * the clip, which covers an empty clip as well.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string n, int samples, int channels, int frequency)
    : name(std::move(n)), samples_(std::max(0, samples)), channels_(std::max(1, channels)), frequency_(std::max(0, frequency)) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    // Rounds to the nearest sample: 0.5 s at 11025 Hz is 5512.5 and becomes 5513. A length or
    // frequency that is not positive gives an empty clip.
    int samples = lengthSeconds > 0 && frequency > 0 ? static_cast<int>(std::lround(lengthSeconds * frequency)) : 0;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), samples, channels, frequency));
}

std::shared_ptr<AudioClip> AudioClip::CreateSamples(std::string name, int lengthSamples, int channels, int frequency) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

bool AudioClip::GetData(std::vector<float>& out, int offsetSamples) const {
    size_t total = static_cast<size_t>(samples_) * channels_;
    if (offsetSamples < 0 || offsetSamples >= samples_ || total == 0) {
        Log::Error("AudioClip.GetData: offset " + std::to_string(offsetSamples) + " is outside clip '" + name + "'");
        return false;
    }
    size_t at = static_cast<size_t>(offsetSamples) * channels_;
    for (float& v : out) {
        v = data_.empty() ? 0.0f : data_[at];
        at = (at + 1) % total;
    }
    return true;
}

bool AudioClip::SetData(const float* data, size_t count, int offsetSamples) {
    size_t total = static_cast<size_t>(samples_) * channels_;
    if (offsetSamples < 0 || offsetSamples >= samples_ || total == 0) {
        Log::Error("AudioClip.SetData: offset " + std::to_string(offsetSamples) + " is outside clip '" + name + "'");
        return false;
    }
    if (data_.empty()) data_.assign(total, 0.0f);
    // In a stereo clip of 10 samples (20 values), offset 9 starts at index 18, so the third value
    // lands at index 0. Data longer than the clip overwrites its own beginning.
    size_t at = static_cast<size_t>(offsetSamples) * channels_;
    for (size_t i = 0; i < count; ++i) {
        data_[at] = data[i];
        if (++at == total) at = 0;
    }
    return true;
}

}  // namespace engine
