// A blender that runs while its drag item is dragged: from a pick-up to a put-down (or the finish)
// its frames play, the motor sound "搅拌机Loop" plays and its particles run; a stop always silences
// the whole sound group.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}
class DragItem;
class UIFrameAnim;

class JiaoBanJiAnimWithDragItem : public engine::Behaviour {
    ENGINE_COMPONENT(JiaoBanJiAnimWithDragItem, engine::Behaviour)
public:
    JiaoBanJiAnimWithDragItem() = default;
    JiaoBanJiAnimWithDragItem(const JiaoBanJiAnimWithDragItem&) = default;

    engine::Ref<DragItem> dragItem;
    engine::Ref<UIFrameAnim> anim;
    engine::Ref<engine::ParticleSystem> liZi;
    engine::Event<> finEvent;

    void Play() {}
    void Finish() { finEvent.Invoke(); }
    void AnimStart();
    void AnimStop();

    static void Reflect(engine::TypeBuilder<JiaoBanJiAnimWithDragItem>& t);

protected:
    void Awake() override;
    void Start() override;
};
