// The shared run of the knife-cut animations: the knife is parked under `slot` (0.2 s), `moveSlot`
// strokes down a number of times with a sound, then the uncut look fades out while the cut look
// fades in with a small-success burst (the burst's own 0.5 s fade-in), and an optional end follows.
// Each member gives its figures as data. Every step checks its objects: a knife, slot or look
// destroyed mid-cut is skipped (the knife's loss logged once), never touched.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"

struct KnifeCutFigures {
    int strokes = 3;
    float strokeGap = 0.5f;     // between stroke starts
    float strokeTime = 0.4f;    // one stroke down
    const char* sound = "切";
    bool fullMove = false;      // start to end on all axes (else only y, at a stroke place)
    bool usePlaces = true;      // stroke i at element i of the places
    float revealAt = 1.5f;      // after the park
    float hideFade = 0.5f;      // the uncut look's fade
    float endAt = -1;           // after the reveal; negative: no end
};

struct KnifeCutParts {
    engine::Ref<engine::Transform> knife;
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> endPos;
    engine::Ref<engine::Transform> moveSlot;
    engine::Ref<engine::Transform> slot;
    std::vector<engine::Ref<engine::Transform>> places;
    engine::Ref<engine::Transform> displayItem;
    engine::Ref<engine::Transform> hideItem;
};

class KnifeCut {
public:
    static constexpr float kParkTime = 0.2f;

    // Parks the knife and schedules the strokes, the reveal and `onEnd` (when the figures have an end).
    static void Run(engine::Behaviour* owner, const char* who, const KnifeCutParts& parts, const KnifeCutFigures& figures,
                    std::function<void()> onEnd);
    // One stroke: `moveSlot` to the top and down to the bottom, with the sound.
    static void Stroke(const KnifeCutParts& parts, const KnifeCutFigures& figures);
    // The uncut look out, the cut look in with the burst and its sound.
    static void Reveal(const KnifeCutParts& parts, const KnifeCutFigures& figures);
};
