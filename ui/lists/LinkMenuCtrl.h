// A two-level menu: first-level button i opens second-level panel i (a view holding a dress-up item
// list), marks itself selected and hides the other panels. The opened panel's list jumps to its left
// end and scrolls to the right 0.8 s later. The four arrays are parallel by index; arrays of unequal
// length are logged once and every read is checked, so a missing element is skipped.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}
class ViewItemDisplay;

class LinkMenuCtrl : public engine::Behaviour {
    ENGINE_COMPONENT(LinkMenuCtrl, engine::Behaviour)
public:
    LinkMenuCtrl() = default;
    LinkMenuCtrl(const LinkMenuCtrl&) = default;

    static constexpr float kScrollDelay = 0.8f;
    static constexpr float kHideDelay = 0.5f;

    std::vector<engine::Ref<engine::Button>> class1Items;
    std::vector<engine::Ref<engine::Transform>> class1ItemSelecteds;
    std::vector<engine::Ref<engine::Transform>> class1ItemUnSelecteds;
    std::vector<engine::Ref<ViewItemDisplay>> class2Items;
    engine::Event<> finEvent;

    void BtnClick(int index);
    void Show();
    void Hide();
    void Finish() { finEvent.Invoke(); }
    void Play() {}

    static void Reflect(engine::TypeBuilder<LinkMenuCtrl>& t);

protected:
    void Awake() override;

private:
    void CheckArrays();
    bool warnedUnequal_ = false;
};
