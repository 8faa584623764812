// The player drags the scissors over a row of points (the children of `pointParent`); when the last
// point's drop animation has finished, a picture of the scissors travels from the first point to the
// last in `animTime` seconds, cutting every 0.5 s (animTime × 2 cuts, rounded half to even), while the
// dragged scissors are off; then they come back and `finEvent` fires. With `animTime` 0 or less the
// line is done at once with a burst and the snip. Fewer than two points log "节点数量太少" and leave
// the scene-set ends.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

class DragItem;
class JianDaoCtrl;

class DrawLineAndScissorsGame : public engine::Behaviour {
    ENGINE_COMPONENT(DrawLineAndScissorsGame, engine::Behaviour)
public:
    DrawLineAndScissorsGame() = default;
    DrawLineAndScissorsGame(const DrawLineAndScissorsGame&) = default;

    engine::Ref<engine::Transform> pointParent;
    engine::Ref<DragItem> jianDaoDragItem;
    engine::Ref<engine::Transform> startPos;  // the first point unless there are fewer than two
    engine::Ref<engine::Transform> endPos;    // the last point unless there are fewer than two
    engine::Ref<engine::Transform> jianDaoMoveSlot;  // travels along the line during the cut
    engine::Ref<JianDaoCtrl> jianDaoCtrl;            // the travelling picture's blades
    float animTime = 2;
    engine::Event<> finEvent;

    void Play();
    void Play(DragItem* item);
    // The last point's drop animation has finished.
    void DragEnd();
    void Finish();

    static void Reflect(engine::TypeBuilder<DrawLineAndScissorsGame>& t);

protected:
    void Awake() override;

private:
    engine::Tween move_;
};
