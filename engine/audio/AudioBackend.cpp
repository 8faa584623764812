/*
 * Passes recorded samples from devices to the engine through a locked queue, and implements a back
 * end that logs calls and synthesises capture input. Push appends to a device's waiting chunk and
 * TakeAll empties the chunks into the caller's list, both under one mutex. In the recorder,
 * StartCapture opens a capture that each PumpCapture advances by the frame's time, pushing a sine
 * or silence, until EndCapture or the loss of the device removes it.
 */
#include "engine/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"

namespace engine {

// ---------------------------------------------------------------- the capture queue

void CaptureQueue::Push(std::string_view device, const float* samples, size_t count) {
    if (count == 0 || !samples) return;
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(pending_.begin(), pending_.end(), [&](const Chunk& c) { return c.device == device; });
    if (it == pending_.end()) {
        pending_.push_back({std::string(device), {}});
        it = pending_.end() - 1;
    }
    // The inner min keeps the unsigned subtraction from wrapping below zero. The front of the
    // block is kept and its tail dropped: with 2097000 samples waiting of 2097152 allowed, a push
    // of 500 keeps 152 and counts 348 as dropped.
    const size_t room = kMaxPendingSamples - std::min(kMaxPendingSamples, it->samples.size());
    const size_t take = std::min(room, count);
    it->samples.insert(it->samples.end(), samples, samples + take);
    dropped_ += count - take;
}

void CaptureQueue::TakeAll(std::vector<Chunk>& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Chunks stay in pending_ once emptied, so a device's name and buffer are ready for its next
    // push.
    for (Chunk& p : pending_) {
        if (p.samples.empty()) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const Chunk& c) { return c.device == p.device; });
        if (it == out.end()) {
            out.push_back({p.device, {}});
            it = out.end() - 1;
        }
        if (it->samples.empty()) {
            std::swap(it->samples, p.samples);  // p keeps the emptied buffer and its capacity
        } else {
            it->samples.insert(it->samples.end(), p.samples.begin(), p.samples.end());
            p.samples.clear();
        }
    }
}

size_t CaptureQueue::PendingCount(std::string_view device) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Chunk& c : pending_)
        if (c.device == device) return c.samples.size();
    return 0;
}

size_t CaptureQueue::droppedCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

const std::vector<std::string>& AudioBackend::CaptureDevices() const {
    // Static, so the returned reference stays valid after the call.
    static const std::vector<std::string> none;
    return none;
}

// ---------------------------------------------------------------- the recorder

std::vector<AudioRecord> RecordingAudioBackend::Find(AudioRecord::Kind kind, std::string_view name) const {
    std::vector<AudioRecord> out;
    for (const AudioRecord& r : records_)
        if (r.kind == kind && (name.empty() || r.voice.name == name)) out.push_back(r);
    return out;
}

void RecordingAudioBackend::Add(AudioRecord::Kind kind, const VoiceInfo& voice, float volume, float time) {
    // Dropping a tenth at once means the costly shift of the remaining records happens once in
    // 10000 additions, not on each one.
    if (records_.size() >= Capacity) records_.erase(records_.begin(), records_.begin() + Capacity / 10);
    // Without an engine the record is still kept, with game time and frame 0.
    bool engine = Engine::Exists();
    records_.push_back({kind, voice, volume, time, engine ? Engine::Get().time() : 0.0f,
                        engine ? Engine::Get().frameCount() : 0});
}

void RecordingAudioBackend::AddCapture(CaptureRecord::Kind kind, const std::string& device, int frequency, bool loop,
                                       float time) {
    if (captureRecords_.size() >= Capacity)
        captureRecords_.erase(captureRecords_.begin(), captureRecords_.begin() + Capacity / 10);
    captureRecords_.push_back({kind, device, frequency, loop, time, Engine::Exists() ? Engine::Get().frameCount() : 0});
}

void RecordingAudioBackend::SetCaptureDevices(std::vector<std::string> names) {
    captureDevices_ = std::move(names);
    // Only running captures go; a device's signal stays in signals_ and applies again if the
    // device is named later.
    std::erase_if(captures_, [this](const Capture& c) {
        return std::find(captureDevices_.begin(), captureDevices_.end(), c.device) == captureDevices_.end();
    });
}

void RecordingAudioBackend::SetCaptureSignal(std::string_view device, float amplitude, float hertz) {
    for (Signal& s : signals_)
        if (s.device == device) {
            s.amplitude = amplitude;
            s.hertz = hertz;
            return;
        }
    signals_.push_back({std::string(device), amplitude, hertz});
}

const RecordingAudioBackend::Signal* RecordingAudioBackend::SignalOf(std::string_view device) const {
    for (const Signal& s : signals_)
        if (s.device == device) return &s;
    return nullptr;
}

bool RecordingAudioBackend::IsCapturing(std::string_view device) const {
    return std::any_of(captures_.begin(), captures_.end(), [&](const Capture& c) { return c.device == device; });
}

void RecordingAudioBackend::StartCapture(const std::string& device, int frequency, bool loop, float time) {
    AddCapture(CaptureRecord::Kind::Start, device, frequency, loop, time);
    // A restart replaces the running capture, so the carried fraction and the sine's phase begin
    // again at zero.
    std::erase_if(captures_, [&](const Capture& c) { return c.device == device; });
    // The call is logged even when this refuses it. A positive frequency is also what PumpCapture
    // relies on when it divides by it.
    if (frequency > 0 && std::find(captureDevices_.begin(), captureDevices_.end(), device) != captureDevices_.end())
        captures_.push_back({device, frequency});
}

void RecordingAudioBackend::EndCapture(const std::string& device, float time) {
    AddCapture(CaptureRecord::Kind::End, device, 0, false, time);
    std::erase_if(captures_, [&](const Capture& c) { return c.device == device; });
}

void RecordingAudioBackend::PumpCapture(float unscaledDeltaTime) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(unscaledDeltaTime > 0)) return;
    for (Capture& c : captures_) {
        // At 44100 Hz a frame of 0.016 s owes 705.6 samples: 705 are made and 0.6 is carried. The
        // next such frame owes 706.2, makes 706 and carries 0.2, so rounding never builds up over
        // frames.
        const double due = c.carry + static_cast<double>(c.frequency) * unscaledDeltaTime;
        const auto count = static_cast<size_t>(std::floor(due));
        c.carry = due - static_cast<double>(count);
        if (count == 0) continue;
        if (scratch_.capacity() < count) scratch_.reserve(2 * count);  // room for a frame that runs long
        scratch_.resize(count);
        const Signal* signal = SignalOf(c.device);
        if (!signal || signal->amplitude == 0 || signal->hertz <= 0) {
            std::fill(scratch_.begin(), scratch_.end(), 0.0f);
        } else {
            // The sine by rotation: sin and cos for the frame's first four samples, then four
            // independent phases each turned by four steps a round (exact to far below a float's
            // precision over a frame; the four chains keep the multiplier busy).
            const double cycles = static_cast<double>(signal->hertz) / c.frequency;
            // Only the fraction of a cycle is kept, so the angle stays small however long the
            // recording runs. For 441 Hz at 44100 Hz each sample is 0.01 cycle; after 150 samples
            // that is 1.5 cycles, so the frame starts at half a turn.
            const double start = 2 * std::numbers::pi * std::fmod(cycles * static_cast<double>(c.made), 1.0);
            const double step = 2 * std::numbers::pi * cycles;
            const double cosTurn = std::cos(4 * step), sinTurn = std::sin(4 * step);
            const double amplitude = signal->amplitude;
            double sn[4], cs[4];
            for (int j = 0; j < 4; ++j) {
                sn[j] = std::sin(start + j * step);
                cs[j] = std::cos(start + j * step);
            }
            for (size_t i = 0; i < count; i += 4) {
                for (int j = 0; j < 4; ++j) {
                    // The last round may be partial: with 705 samples the round at i = 704 stores
                    // one value, and its other phases are turned but not written.
                    if (i + j < count) scratch_[i + j] = static_cast<float>(amplitude * sn[j]);
                    // The angle-sum formulas for sine and cosine. The new sine waits in next
                    // because the cosine line still needs the old one.
                    const double next = sn[j] * cosTurn + cs[j] * sinTurn;
                    cs[j] = cs[j] * cosTurn - sn[j] * sinTurn;
                    sn[j] = next;
                }
            }
        }
        // Silent frames advance the phase too, so a signal set midway sounds as if it had run
        // since the start.
        c.made += static_cast<int64_t>(count);
        captureQueue()->Push(c.device, scratch_.data(), count);
    }
}

}  // namespace engine
