/*
 * Turns the points of a track item into a round trip, hands it to a new UIMovePath, and ties this
 * object's transparency to the item's pick-up and release events. Without a drag item the set-up
 * ends after a log line, with neither path nor listeners.
 */
#include "interaction/track/DragItemMovementTrackGuide.h"

#include "engine/core/Log.h"
#include "foundation/ui/MyUGUI.h"
#include "interaction/track/DragItemMovementTrack.h"
#include "ui/moves/UIMovePath.h"

void DragItemMovementTrackGuide::Start() {
    DragItemMovementTrack* item = dragItem.Get();
    if (!item) {
        engine::Log::Info("dragItem is null");
        return;
    }
    const std::vector<engine::Ref<engine::Transform>>& points = item->movePosArray;
    if (!points.empty()) {
        posArray = points;
        // Points p0, p1, p2 become p0, p1, p2, p1, p0: the last one is not doubled. A single point
        // adds nothing. The empty check above keeps size() - 1 from wrapping.
        for (size_t i = points.size() - 1; i-- > 0;) posArray.push_back(points[i]);
        auto* path = gameObject()->AddComponent<UIMovePath>();
        path->moveTran = guideItem;
        path->posArray = posArray;
        path->timeArray = {moveTime};
        path->loopRound = -1;
        path->autoStart = true;
        path->Init();
    }
    item->ChildActionStartEvent.AddListener(engine::Action<>::Owned(this, [this] { MyUGUI::FadeImmediate(transform(), 0); }));
    item->ChildActionStopEvent.AddListener(engine::Action<>::Owned(this, [this] { MyUGUI::FadeImmediate(transform(), 1); }));
}

void DragItemMovementTrackGuide::Reflect(engine::TypeBuilder<DragItemMovementTrackGuide>& t) {
    t.Method("Play", &DragItemMovementTrackGuide::Play).Method("Finish", &DragItemMovementTrackGuide::Finish);
}
