// The stirring stick: after every frame's moves its `UnRotateSlot` is set back upright (world
// rotation zero); Show and Hide show or hide its view.
#pragma once

#include "engine/core/GameObject.h"

class ViewItemDisplay;

class BlenderAnim : public engine::Behaviour {
    ENGINE_COMPONENT(BlenderAnim, engine::Behaviour)
public:
    BlenderAnim() = default;
    BlenderAnim(const BlenderAnim&) = default;

    engine::Ref<engine::Transform> UnRotateSlot;
    engine::Ref<ViewItemDisplay> jiaoBanBangView;

    void Show();
    void Hide();

    static void Reflect(engine::TypeBuilder<BlenderAnim>& t);

protected:
    void LateUpdate() override;
};
