// A curve of keyframes (time, value, in and out tangents) evaluated by cubic Hermite segments, used
// as a custom ease (time and value 0..1) and by animation records. Before the first key the curve
// holds the first value, after the last key the last value.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key
};

class AnimationCurve {
public:
    enum class TangentMode {
        Linear,  // straight segments between keys
        Smooth,  // slope through the neighbours (ends follow their single segment)
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S-curve from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Adds a key with the tangents given (kept in time order; a key at an existing time replaces it).
    void AddKey(const Keyframe& key);
    // Adds a key and recomputes every key's tangents by `mode`.
    void AddKey(float time, float value, TangentMode mode = TangentMode::Smooth);
    // Recomputes every key's tangents.
    void SetTangents(TangentMode mode);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
