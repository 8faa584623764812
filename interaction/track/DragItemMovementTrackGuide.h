// The hint of a track item: `guideItem` travels the track there and back (p0, p1, ..., pn-1, ...,
// p1, p0) without end, one trip in `moveTime` seconds, on a UIMovePath added to this object at
// set-up. While the item is held this object is transparent; it shows again at the release.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DragItemMovementTrack;

class DragItemMovementTrackGuide : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemMovementTrackGuide, engine::Behaviour)
public:
    DragItemMovementTrackGuide() = default;
    DragItemMovementTrackGuide(const DragItemMovementTrackGuide&) = default;

    engine::Ref<DragItemMovementTrack> dragItem;
    engine::Ref<engine::Transform> guideItem;
    float moveTime = 1;  // seconds of one trip there and back
    std::vector<engine::Ref<engine::Transform>> posArray;  // the trip's points, made at set-up
    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<DragItemMovementTrackGuide>& t);

protected:
    void Start() override;
};
