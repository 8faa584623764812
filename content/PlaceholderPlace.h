// A place scene standing in for one of the six places: its "Done" button ends the place by the
// game's rule, the level-complete view when the game is over, else the next-place button.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace content {

class PlaceholderPlace : public engine::Behaviour {
    ENGINE_COMPONENT(PlaceholderPlace, engine::Behaviour)
public:
    PlaceholderPlace() = default;
    PlaceholderPlace(const PlaceholderPlace&) = default;

    engine::Ref<engine::Button> doneBtn;

    void Done();

    static void Reflect(engine::TypeBuilder<PlaceholderPlace>& t) { t.Method("Done", &PlaceholderPlace::Done); }

protected:
    void Start() override;
};

}  // namespace content
