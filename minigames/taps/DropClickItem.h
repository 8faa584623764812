// One falling item of the tap game. Play lets it fall (linear, `flyTime` seconds) to a world height;
// on arrival it fades out, taking no more taps, plays "碰娃娃" and counts a miss. A tap (its button)
// counts a hit with the hit effect at the item, fades it out and removes it 0.5 s later. Cancel stops
// it where it is and fades it out.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class DropClickItem : public engine::Behaviour {
    ENGINE_COMPONENT(DropClickItem, engine::Behaviour)
public:
    DropClickItem() = default;
    DropClickItem(const DropClickItem&) = default;

    float flyTime = 3;
    engine::Event<> finEvent;  // raised only by Finish

    void Play(float targetPosY);
    void Click();
    void Cancel();
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<DropClickItem>& t);

protected:
    void Start() override;

private:
    bool clicked_ = false;
};
