// A sound clip: a name, a length and, for recorded clips, its samples. Clips are shared by the
// sources and groups that play them (std::shared_ptr), like pictures are.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A clip of `lengthSeconds` (a sound asset: its samples read as silence until set).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                                             int channels = 1);
    // A clip of `lengthSamples` samples per channel (recordings).
    static std::shared_ptr<AudioClip> CreateSamples(std::string name, int lengthSamples, int channels, int frequency);

    std::string name;
    float length() const { return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f; }
    int samples() const { return samples_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

    // Fills `out` with out.size() values from sample `offset` on (interleaved by channel), wrapping
    // round the end of the clip. An offset outside the clip gives false and leaves `out` as it was.
    bool GetData(std::vector<float>& out, int offsetSamples) const;
    // Writes the values from sample `offset` on, wrapping round the end; false for a bad offset.
    bool SetData(const std::vector<float>& data, int offsetSamples) { return SetData(data.data(), data.size(), offsetSamples); }
    bool SetData(const float* data, size_t count, int offsetSamples);

private:
    AudioClip(std::string n, int samples, int channels, int frequency);
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;  // empty until written: silence
};

}  // namespace engine
