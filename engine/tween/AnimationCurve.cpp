/*
 * Keys stay sorted by time with no two at the same time, so insertion and lookup can use binary
 * search and evaluation needs just the two keys around the time. Tangents are slopes in value per
 * unit of time, given with a key or derived from its neighbours by SetTangents.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    // Tangents equal to the slope of the segment turn the Hermite cubic into a straight line. When
    // t0 equals t1 the second key replaces the first, leaving a constant v1.
    return AnimationCurve{{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    // From (0, 0) to (1, 1) this gives 0.15625 at 0.25 and 0.5 at 0.5.
    return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time)
        *it = key;
    else
        keys_.insert(it, key);
}

void AnimationCurve::AddKey(float time, float value, TangentMode mode) {
    // The zero tangents are placeholders; the next call overwrites them, along with tangents set
    // by hand on other keys.
    AddKey(Keyframe{time, value, 0, 0});
    SetTangents(mode);
}

void AnimationCurve::SetTangents(TangentMode mode) {
    size_t n = keys_.size();
    if (n < 2) {
        for (Keyframe& k : keys_) k.inTangent = k.outTangent = 0;
        return;
    }
    auto slope = [&](size_t a, size_t b) {
        float dt = keys_[b].time - keys_[a].time;
        return dt != 0 ? (keys_[b].value - keys_[a].value) / dt : 0.0f;
    };
    for (size_t i = 0; i < n; ++i) {
        Keyframe& k = keys_[i];
        float before = i > 0 ? slope(i - 1, i) : slope(i, i + 1);
        float after = i + 1 < n ? slope(i, i + 1) : slope(i - 1, i);
        if (mode == TangentMode::Linear) {
            k.inTangent = before;
            k.outTangent = after;
        } else {
            // For keys (0, 0), (1, 1) and (3, 1) the middle slope is (1 - 0) / (3 - 0) = 1/3,
            // while the ends take 1 and 0 from their own segments.
            float s = (i > 0 && i + 1 < n) ? slope(i - 1, i + 1) : (i > 0 ? before : after);
            k.inTangent = k.outTangent = s;
        }
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // For a time strictly between the first and last key this finds the first later key, so both
    // it and the one before it exist.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    float u = (time - a.time) / dt;
    float u2 = u * u, u3 = u2 * u;
    float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
    // The tangents are per unit of time but u runs 0..1 over the segment, hence the factor dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
