// The ButtonsDemo scene's own component: 1 s after the scene starts the gift pops in.
#pragma once

#include "engine/core/Component.h"
#include "ui/items/ItemDisplayAnim.h"

namespace content {

class ButtonsDemoScreen : public engine::Behaviour {
    ENGINE_COMPONENT(ButtonsDemoScreen, engine::Behaviour)
public:
    ButtonsDemoScreen() = default;
    ButtonsDemoScreen(const ButtonsDemoScreen&) = default;

    static constexpr float kGiftTime = 1;

    engine::Ref<ItemDisplayAnim> gift;

protected:
    void Start() override;
};

}  // namespace content
