// The audio back end: what actually makes sound, and what hears it. The engine tells it when a voice
// starts, stops, pauses, resumes or changes volume; voices that reach their end are not reported
// (the back end ends them itself). On the capture side it names the microphones, is told when one
// starts and ends recording, and hands in what they hear through its capture queue. The headless
// engine's default back end is the recorder below, which keeps every call so tests can check
// "sound X played at t" and plays a scripted signal into its devices; a real one is plugged in with
// Audio::SetBackend.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioChannel {
    Source,      // an AudioSource (Play or PlayOneShot)
    SoundGroup,  // a named sound group of the audio middleware
    Music,       // the background-music package's music
    Sound,       // the background-music package's sound effects
};

struct VoiceInfo {
    uint64_t id = 0;
    AudioChannel channel = AudioChannel::Source;
    std::string name;   // the group's name for sound groups, else the clip's name
    std::string clip;   // the clip's name ("" for a group without clips)
    std::string owner;  // the object's name for sources, else ""
    float volume = 1;
    bool loop = false;
    float delay = 0;        // seconds asked between the request and the start
    float requestedAt = 0;  // unscaled time of the request
};

// Samples heard by the capture devices, handed in from any thread (a device's own audio thread) and
// taken by the engine in the Platform phase of each frame. A device's samples keep their order. At
// most kMaxPendingSamples wait per device; what comes beyond is dropped (and counted) until the
// engine takes them, so an engine that stops stepping cannot make the queue grow without bound.
// Buffers are swapped, not copied, so a steady stream allocates nothing once they have grown.
class CaptureQueue {
public:
    static constexpr size_t kMaxPendingSamples = size_t{1} << 21;  // 47 s at 44100 Hz

    struct Chunk {
        std::string device;
        std::vector<float> samples;
    };

    void Push(std::string_view device, const float* samples, size_t count);
    void Push(std::string_view device, const std::vector<float>& samples) { Push(device, samples.data(), samples.size()); }
    // Moves every device's waiting samples into the chunk of that device in `out` (added when
    // missing), after what that chunk already holds. Clear the chunks' samples (keeping their
    // capacity) once used, and the next take swaps the buffers instead of copying.
    void TakeAll(std::vector<Chunk>& out);
    size_t PendingCount(std::string_view device) const;
    size_t droppedCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<Chunk> pending_;
    size_t dropped_ = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `time` is the engine's unscaled time of the call.
    virtual void Play(const VoiceInfo& voice, float time) = 0;
    virtual void Stop(const VoiceInfo& voice, float time) = 0;
    virtual void Pause(const VoiceInfo& voice, float time) = 0;
    virtual void Resume(const VoiceInfo& voice, float time) = 0;
    virtual void SetVolume(const VoiceInfo& voice, float volume, float time) = 0;

    // ---- capture ----
    // Every call here comes from the engine's main thread; only the capture queue is shared with
    // other threads. The capture devices by name, the default one first (none unless the back end has some).
    virtual const std::vector<std::string>& CaptureDevices() const;
    // The engine starts recording from a device at `frequency` samples a second (`loop` as the
    // recording clip loops) and ends it; from the start to the end the device's samples go into the
    // capture queue. A start while a device records follows an end of it.
    virtual void StartCapture(const std::string& device, int frequency, bool loop, float time) {}
    virtual void EndCapture(const std::string& device, float time) {}
    // Called once a frame in the Platform phase, right before the engine takes the queue: a back end
    // that makes its samples on the main thread pushes them here. `unscaledDeltaTime` is the frame's.
    virtual void PumpCapture(float unscaledDeltaTime) {}
    // Where the devices hand in what they hear; a device thread may keep a copy of the pointer.
    const std::shared_ptr<CaptureQueue>& captureQueue() const { return captureQueue_; }

private:
    std::shared_ptr<CaptureQueue> captureQueue_ = std::make_shared<CaptureQueue>();
};

struct AudioRecord {
    enum class Kind { Play, Stop, Pause, Resume, Volume };
    Kind kind;
    VoiceInfo voice;
    float volume;    // the new volume for Volume, else the voice's volume
    float time;      // unscaled time of the call
    float gameTime;  // scaled game time of the call
    int64_t frame;
};

// A capture device started or ended, as the recorder saw it.
struct CaptureRecord {
    enum class Kind { Start, End };
    Kind kind;
    std::string device;
    int frequency;  // of the start (0 for an end)
    bool loop;      // of the start
    float time;     // unscaled time of the call
    int64_t frame;
};

// Keeps at most `Capacity` records (the oldest tenth is dropped first), as the log does.
//
// Capture: fake devices named with SetCaptureDevices. While a device records (between its start
// and end), each PumpCapture pushes frequency x unscaled dt of its samples (the fraction carried to
// the next frame, so 60 frames of 1/60 s at 44100 Hz give exactly 44100), playing the device's
// signal: a sine of an amplitude and a frequency in Hz set with SetCaptureSignal, or silence (the
// default, and amplitude 0). The sine's phase runs on from the start of the recording.
class RecordingAudioBackend : public AudioBackend {
public:
    static constexpr size_t Capacity = 100000;

    void Play(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Play, voice, voice.volume, time); }
    void Stop(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Stop, voice, voice.volume, time); }
    void Pause(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Pause, voice, voice.volume, time); }
    void Resume(const VoiceInfo& voice, float time) override { Add(AudioRecord::Kind::Resume, voice, voice.volume, time); }
    void SetVolume(const VoiceInfo& voice, float volume, float time) override {
        Add(AudioRecord::Kind::Volume, voice, volume, time);
    }

    const std::vector<std::string>& CaptureDevices() const override { return captureDevices_; }
    void StartCapture(const std::string& device, int frequency, bool loop, float time) override;
    void EndCapture(const std::string& device, float time) override;
    void PumpCapture(float unscaledDeltaTime) override;

    // Names the fake devices (the first is the default); a device that goes stops capturing.
    void SetCaptureDevices(std::vector<std::string> names);
    // What the device hears from now on: a sine of `amplitude` at `hertz`; amplitude 0 is silence.
    void SetCaptureSignal(std::string_view device, float amplitude, float hertz = 440.0f);
    bool IsCapturing(std::string_view device) const;
    const std::vector<CaptureRecord>& captureRecords() const { return captureRecords_; }

    const std::vector<AudioRecord>& records() const { return records_; }
    // Records of one kind, optionally only those of a name (group or clip).
    std::vector<AudioRecord> Find(AudioRecord::Kind kind, std::string_view name = {}) const;
    std::vector<AudioRecord> Plays(std::string_view name = {}) const { return Find(AudioRecord::Kind::Play, name); }
    int PlayCount(std::string_view name) const { return static_cast<int>(Plays(name).size()); }
    bool Played(std::string_view name) const { return PlayCount(name) > 0; }
    // Forgets the records of both sides (devices, signals and running captures stay).
    void Clear() {
        records_.clear();
        captureRecords_.clear();
    }

private:
    struct Signal {
        std::string device;
        float amplitude = 0;
        float hertz = 440;
    };
    struct Capture {
        std::string device;
        int frequency;
        double carry = 0;   // the fraction of a sample owed to the next frame
        int64_t made = 0;   // samples made since the start (the sine's phase)
    };
    void Add(AudioRecord::Kind kind, const VoiceInfo& voice, float volume, float time);
    void AddCapture(CaptureRecord::Kind kind, const std::string& device, int frequency, bool loop, float time);
    const Signal* SignalOf(std::string_view device) const;

    std::vector<AudioRecord> records_;
    std::vector<CaptureRecord> captureRecords_;
    std::vector<std::string> captureDevices_;
    std::vector<Signal> signals_;
    std::vector<Capture> captures_;
    std::vector<float> scratch_;  // one frame of one device's samples
};

}  // namespace engine
