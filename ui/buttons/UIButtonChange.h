// Swaps one view for the next: ShowNext (and Play) hides the view at `index`, moves `index` on and
// 0.8 s later (the delayed call "ShowItem") shows the new view and plays the step sequence on its
// object when it carries one. On the last view there is no next one: ShowNext logs one line and
// changes nothing.
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

class ViewItemDisplay;

class UIButtonChange : public engine::Behaviour {
    ENGINE_COMPONENT(UIButtonChange, engine::Behaviour)
public:
    UIButtonChange() = default;
    UIButtonChange(const UIButtonChange&) = default;

    static constexpr float kShowDelay = 0.8f;

    std::vector<engine::Ref<ViewItemDisplay>> viewItems;
    int index = 0;  // the view shown

    void Play() { ShowNext(); }
    void ShowNext();
    // Shows the view at `index` and plays its sequence.
    void ShowItem();

    static void Reflect(engine::TypeBuilder<UIButtonChange>& t);
};
