// Shows a track item's progress: each frame the fill amount of `img` is the item's `value`.
#pragma once

#include "engine/core/GameObject.h"

namespace engine {
class Image;
}
class DragItemMovementTrack;

class DragItemScheduleDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemScheduleDisplay, engine::Behaviour)
public:
    DragItemScheduleDisplay() = default;
    DragItemScheduleDisplay(const DragItemScheduleDisplay&) = default;

    engine::Ref<engine::Image> img;
    engine::Ref<DragItemMovementTrack> dragItem;

protected:
    void Update() override;

private:
    bool warned_ = false;
};
