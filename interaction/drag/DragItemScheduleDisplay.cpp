/*
 * Copies the track item's value to the image each frame. If either reference is empty the frame is
 * skipped, and this is logged once per component.
 */
#include "interaction/drag/DragItemScheduleDisplay.h"

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "interaction/track/DragItemMovementTrack.h"

void DragItemScheduleDisplay::Update() {
    engine::Image* image = img.Get();
    DragItemMovementTrack* item = dragItem.Get();
    if (!image || !item) {
        if (!warned_) engine::Log::Info("DragItemScheduleDisplay: img or dragItem is null (" + gameObject()->name + ")");
        warned_ = true;
        return;
    }
    image->SetFillAmount(item->value);
}
