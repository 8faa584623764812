// One place on the map: two tap areas running the same actions and the glow `guang` that marks the
// due place. The item's canvas group blocks pointer hits exactly while it is lit, so SetActive(false)
// also makes it ignore taps; scene data starts the items with the glow hidden and taps on.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class MapButtonItem : public engine::Behaviour {
    ENGINE_COMPONENT(MapButtonItem, engine::Behaviour)
public:
    MapButtonItem() = default;
    MapButtonItem(const MapButtonItem&) = default;

    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Button> btn2;
    engine::Ref<engine::Transform> guang;
    engine::Event<> finEvent;

    // Adds the action as a tap listener of both tap areas.
    void ClickEvent(engine::Action<> action);
    // The glow shows and taps are taken exactly when the flag is set.
    void SetActive(bool active);
    void Play() {}
    void Finish();

    static void Reflect(engine::TypeBuilder<MapButtonItem>& t);
};
