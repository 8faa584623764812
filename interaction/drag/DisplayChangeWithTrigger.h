// Swaps two groups of pictures when its trigger finds something: at set-up `tranArray1` is shown
// and `tranArray2` hidden (group alpha), and the OnTrigger event of the TriggerActivation on this
// object or its nearest ancestor swaps them, at once. Nothing swaps back.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class DisplayChangeWithTrigger : public engine::Behaviour {
    ENGINE_COMPONENT(DisplayChangeWithTrigger, engine::Behaviour)
public:
    DisplayChangeWithTrigger() = default;
    DisplayChangeWithTrigger(const DisplayChangeWithTrigger&) = default;

    std::vector<engine::Ref<engine::Transform>> tranArray1;  // shown before
    std::vector<engine::Ref<engine::Transform>> tranArray2;  // shown after

    // The trigger's listener (arguments not used).
    void HandleVextaAction(engine::Vector3 position, engine::GameObject* go);
    void Change();
    // With no first group and at least two children: the first child is shown before, the second
    // after (and made transparent now).
    void EditorInit();

    static void Reflect(engine::TypeBuilder<DisplayChangeWithTrigger>& t);

protected:
    void Start() override;
};
