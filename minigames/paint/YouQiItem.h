// A paintable part of the paint-bucket game: one picture layer per colour, in the order of the pots.
// It needs a 2D collider to be found under the pointer. ChangeColor plays "ok" and shows only the
// layer of that colour (none for a colour past its layers); the first paint of a game ends the
// game's hint.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

class YouQiItem : public engine::Behaviour {
    ENGINE_COMPONENT(YouQiItem, engine::Behaviour)
public:
    YouQiItem() = default;
    YouQiItem(const YouQiItem&) = default;

    std::vector<engine::Ref<engine::Transform>> colorTrans;
    engine::Event<> finEvent;  // raised only by Finish

    void ChangeColor(int colorIndex);
    void Play() {}
    void Finish() { finEvent.Invoke(); }

    static void Reflect(engine::TypeBuilder<YouQiItem>& t);

protected:
    void Start() override;
};
