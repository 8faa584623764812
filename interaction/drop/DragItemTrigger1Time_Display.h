// A drag item add-on for one drop that reveals a result. `guide` shows only while the item is held.
// Action (wired in scene data) freezes the item and slides it onto `triggerPos` in 0.25 s, fades the node out over
// `fadeTime` with the sound group `soundName`, then sends `actionMsg`, raises `triggerEvent` and
// either destroys the object at once or puts the item home, finishes it and fades the node back in;
// then `goNew` is shown (with its view), `goHide` hidden and `liZi` played, and `finEvent` is raised
// 1 s later (also when the object was destroyed: its listeners belong to others).
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "foundation/messages/MyMessage.h"

namespace engine {
class ParticleSystem;
}

class DragItem;

class DragItemTrigger1Time_Display : public engine::Behaviour {
    ENGINE_COMPONENT(DragItemTrigger1Time_Display, engine::Behaviour)
public:
    DragItemTrigger1Time_Display() = default;
    DragItemTrigger1Time_Display(const DragItemTrigger1Time_Display&) = default;

    static constexpr float kMoveTime = 0.25f;
    static constexpr float kPlayDelay = 0.8f;
    static constexpr float kFinEventDelay = 1.0f;

    bool IsDestoryWhenFinish = true;
    MyMessage actionMsg;
    engine::Event<> triggerEvent;
    float fadeTime = 0;
    engine::Ref<engine::GameObject> goNew;   // shown after the drop
    engine::Ref<engine::GameObject> goHide;  // hidden after the drop
    std::string soundName = "";              // played with the fade
    engine::Ref<engine::ParticleSystem> liZi;  // played after the drop
    engine::Ref<engine::Transform> triggerPos;
    engine::Ref<engine::Transform> guide;  // shown while the item is held
    engine::Event<> finEvent;

    DragItem* dragItem();

    void Play();
    // The target becomes `goNew`, the spot and the item's only target.
    void ChangeTarget(engine::GameObject* target);
    void Action();
    void ShowMark(engine::Action<> action);
    void ShowGuideLoop();
    void HideGuideLoop();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<DragItemTrigger1Time_Display>& t);

protected:
    void Start() override;

private:
    void Dropped();
    void SetGuide(bool shown);
    void ShowGuideNode() { SetGuide(true); }
    void HideGuideNode() { SetGuide(false); }
    engine::Ref<DragItem> m_dragItem;
};
