// The map's flow panel: a dimming overlay and a panel showing the current level's row of places with
// a tick on each place done, a close button and a start button that starts the due place through the
// map controller (MapCtrl::NextStep). Row i belongs to level i + 1.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

class MapLiuChengItem;
class ViewItemDisplay;

class MapLiuChengDisplay : public engine::Behaviour {
    ENGINE_COMPONENT(MapLiuChengDisplay, engine::Behaviour)
public:
    MapLiuChengDisplay() = default;
    MapLiuChengDisplay(const MapLiuChengDisplay&) = default;

    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Button> startBtn;
    std::vector<engine::Ref<MapLiuChengItem>> itemArray;
    engine::Ref<ViewItemDisplay> BlackBG;
    engine::Ref<ViewItemDisplay> content;
    engine::Event<> finEvent;

    // Shows the overlay and the panel, then Play.
    void Show();
    // Only the current level's row is active, its ticks set by the step.
    void Play();
    void Hide();
    void Finish();

    static void Reflect(engine::TypeBuilder<MapLiuChengDisplay>& t);

protected:
    void Start() override;

private:
    void StartDuePlace();
};
